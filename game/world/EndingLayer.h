/*
 * Declares the component behind the ending screen: callers open it through one of the Show methods
 * and close it with Close, while the private coroutine and its handle stay inside. Its public
 * m_isShowLayer is the signal between screen and game, since EndingManager's true route polls it
 * to learn when it may go on.
 */
#pragma once
// The ending screen: a picture, the typed ending text, then the question whether to go on.
#include <memory>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/text/LoadCSV.h"
#include "game/core/text/TextScript.h"

class EndingLayer : public engine::Component {
public:
    static constexpr const char* ENDING_TABLE = "table/ending_table";
    static constexpr const char* ENDING_TEX_BASE = "Texture/ending/ending0";
    static constexpr const char* TEXT_CONTINUE = "このまま冒険を続けますか？\n(別のエンディングルートには入れません)";
    static constexpr int ID_TEXT_ONLY = 3;
    // DayMaxEndCol in EndingManager passes this id as a plain 4, so the two have to change
    // together.
    static constexpr int ID_DAY_MAX = 4;

    void Init();
    void ClearUIInfo();
    // Refused while a screen is still showing.
    void ShowLayer(int _layerID);
    void ShowLayerNoneBG();
    void ShowContinueGamePopup();
    void ShowEndGamePopup();
    void Close();

    engine::Ref<engine::ui::Text> m_mainText;
    engine::Ref<engine::ui::Text> m_pageText;
    engine::Ref<engine::ui::Button> m_skipButton;
    engine::Ref<TextScript> m_textScript;
    engine::Ref<engine::ui::Image> m_endingImage;
    engine::Ref<engine::ui::Image> m_imageBG;
    std::shared_ptr<LoadCSV> m_textLoader;
    // While this is true the true route stays in its wait and no boss appears.
    bool m_isShowLayer = false;

private:
    engine::Routine ShowLayerCol(int _layerID, bool _isImage, bool _isQuestion, bool _isReturn);
    void OnContinue();
    void OnEnd();

    engine::RoutineHandle m_showRoutine;
};
