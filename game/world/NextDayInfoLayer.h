#pragma once
// The next-day screen: while it shows the equipped sword, the night's hunger cost, the rolling day
// counter and the day's message, the day change builds the new islands, beasts and items behind
// it. Closing it brings the morning, or a death in sleep when the hunger meter is empty.
#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/text/TextScript.h"
#include "game/core/ui/ItemUIInfo.h"
#include "game/core/ui/TextRoll.h"

class NextDayInfoLayer : public engine::Component {
public:
    static constexpr const char* TEXT_NIGHT_HUNGER = "寝るとお腹が空きます";
    static constexpr float NIGHT_STA_COST = -0.1f;

    // Run start: the day counter back, and nothing of a night left over.
    void Init();
    // Refused while a night is still running.
    void ShowLayer();
    void SetInfo();
    void ClearUIInfo();
    // Ends the night; waits for the day change when that is still building the new day.
    void Close();
    // From the sleep until the screen closes: the talk outlasts both routines.
    bool IsRunning() const { return m_isShowLayer || m_isChangeDay || m_closeAfterChange || !m_isClosed; }

    // The equipped item's card; its first extra object holds everything shown only with an item.
    engine::Ref<ItemUIInfo> m_itemUIInfo;
    engine::Ref<engine::ui::Text> m_swordExplainText;
    engine::Ref<engine::ui::Text> m_mainText;
    engine::Ref<engine::ui::Text> m_pageText;
    engine::Ref<engine::ui::Slider> m_staSlider;
    engine::Ref<TextRoll> textRoll;
    engine::Ref<engine::ui::Button> m_skipButton;
    engine::Ref<TextScript> m_textScript;
    bool m_isShowLayer = false;
    bool m_isChangeDay = false;

private:
    engine::Routine ChangeDayCol();
    engine::Routine ShowLayerCol();
    void CloseNow();
    std::string DayMessage() const;

    bool m_closeAfterChange = false;
    // The night has ended; the talk's end must not end it a second time.
    bool m_isClosed = true;
    engine::RoutineHandle m_changeDayRoutine;
    engine::RoutineHandle m_showRoutine;
};
