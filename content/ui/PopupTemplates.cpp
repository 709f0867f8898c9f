/*
 * Registers the pop-up windows by template path, each with a function that builds a fresh window
 * under the parent it is given. Every window starts from Panel, gets a Popup component, and then
 * has its texts and buttons stored in that component's fields. BuildQuestion makes the windows
 * that ask or tell with buttons, BuildNotice the ones without, and BuildTutorialPopup the pages
 * whose text is fixed at registration. No button gets an action here.
 */
#include "content/ui/PopupTemplates.h"

#include <string>

#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Node.h"
#include "engine/ui/Text.h"
#include "game/core/ui/Popup.h"

namespace content {

namespace {

using engine::TextAnchor;
using engine::ui::Node;

const engine::Color kPanel{0.12f, 0.16f, 0.22f, 0.94f};
const engine::Color kFrame{0.93f, 0.86f, 0.62f, 1.0f};
const engine::Color kOk{0.95f, 0.62f, 0.18f, 1.0f};
const engine::Color kCancel{0.45f, 0.5f, 0.56f, 1.0f};
const engine::Color kInk{1.0f, 1.0f, 1.0f, 1.0f};

Node Panel(engine::Transform* _parent, const std::string& _name, float _w, float _h,
           const engine::Color& _color) {
    // _w and _h are the size of the inner face; the frame adds 4 units on each side, so 620 x 420
    // gives a root of 628 x 428. Content added to the returned node is created after Inner and so
    // draws over it.
    Node root(_parent, _name);
    root.Size(_w + 8.0f, _h + 8.0f).Image(kFrame);
    Node(root, "Inner").Stretch(4.0f).Image(_color).Raycast(false);
    return root;
}

engine::ui::Button* LabelButton(const Node& _parent, const std::string& _name, const std::string& _label,
                                float _x, float _y, const engine::Color& _color) {
    Node btn(_parent, _name);
    btn.Size(230.0f, 84.0f).Pos(_x, _y).Image(_color).Button();
    // The caption lets rays through, so a press on the letters lands on the button's own image.
    Node(btn, "Text").Stretch().Text(_label, 32, kInk).Raycast(false);
    return btn.Get<engine::ui::Button>();
}

engine::ui::Text* Label(const Node& _parent, const std::string& _name, float _w, float _h, float _x, float _y,
                        int _size, const std::string& _text = "") {
    Node n(_parent, _name);
    n.Size(_w, _h).Pos(_x, _y).Text(_text, _size, kInk, TextAnchor::MiddleCenter).Raycast(false);
    return n.Get<engine::ui::Text>();
}

// Both forms share the title and text, and differ in name and buttons. With two, each 230 wide and
// centred at 140 either side, a gap of 50 remains between them. With one, OK moves to the middle
// and m_button_cancel is not assigned.
engine::GameObject* BuildQuestion(engine::Transform* _parent, bool _oneBtn) {
    Node root = Panel(_parent, _oneBtn ? "GeneralPopup_oneBtn" : "GeneralPopup", 620.0f, 420.0f, kPanel);
    auto* popup = root.Add<Popup>().Get<Popup>();
    popup->m_title = Label(root, "Title", 580.0f, 60.0f, 0.0f, 160.0f, 36);
    auto* text = Label(root, "Text", 580.0f, 220.0f, 0.0f, 20.0f, 30);
    text->horizontalOverflow = engine::ui::Text::HorizontalWrap::Wrap;
    popup->m_text = text;
    if (_oneBtn) {
        popup->m_button_ok = LabelButton(root, "OK", "OK", 0.0f, -150.0f, kOk);
    } else {
        popup->m_button_ok = LabelButton(root, "OK", "OK", 140.0f, -150.0f, kOk);
        popup->m_button_cancel = LabelButton(root, "Cancel", "キャンセル", -140.0f, -150.0f, kCancel);
    }
    return root;
}

engine::GameObject* BuildNotice(engine::Transform* _parent, const std::string& _name,
                                const engine::Color& _color, float _w, float _h, int _size) {
    Node root = Panel(_parent, _name, _w, _h, _color);
    // Panel turns rays off for the inner face only. With the frame off as well, and the label
    // already off, presses go through a notice to whatever lies under it.
    root.Raycast(false);
    auto* popup = root.Add<Popup>().Get<Popup>();
    engine::ui::Text* text = Label(root, "Text", _w - 30.0f, _h - 10.0f, 0.0f, 0.0f, _size);
    // A long notice (a file's path, say) shrinks to fit rather than being cut.
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 16;
    text->resizeTextMaxSize = _size;
    popup->m_text = text;
    return root;
}

struct Tutorial {
    const char* path;
    const char* heading;
    const char* body;
};

// Each row becomes one template in RegisterPopupTemplates, so a new page needs only a new row. The
// part of the path after the last slash also becomes the window's name.
const Tutorial kTutorials[] = {
    {"Prefab/UI/Tutorial_HP", "おなかゲージ",
     "時間がたつとおなかが減っていく。ゲージが空になると力尽きてしまう！肉や果物を食べて生き延びよう。"},
    {"Prefab/UI/Tutorial_go_home", "夜が来る",
     "もうすぐ日が暮れる。家に帰って眠ろう。眠ると新しい一日がはじまるぞ。"},
    {"Prefab/UI/Tutorial_home", "家",
     "ここは家。何か食べた日は眠ることができる。備蓄肉もここで食べられるよ。"},
    {"Prefab/UI/Tutorial_firePlace", "焚き火", "焚き火を置いた。火のそばは少しだけ心強い。"},
    {"Prefab/UI/Tutorial_meat", "備蓄肉", "備蓄肉は家に送られる。家に帰れば、いつでも食べられるぞ。"},
};

} // namespace

// A tutorial shows its own page; the call's text is not written into it.
engine::GameObject* BuildTutorialPopup(engine::Transform* _parent, const std::string& _name,
                                       const std::string& _heading, const std::string& _body) {
    Node root = Panel(_parent, _name, 640.0f, 560.0f, kPanel);
    auto* popup = root.Add<Popup>().Get<Popup>();
    popup->m_hideButtonWithoutAction = true;
    Label(root, "Heading", 600.0f, 70.0f, 0.0f, 220.0f, 40, _heading);
    Label(root, "Page", 580.0f, 300.0f, 0.0f, 20.0f, 30, _body);
    popup->m_button_ok = LabelButton(root, "OK", "OK", 0.0f, -210.0f, kOk);
    Node close(root, "Close");
    // The cross is stored as the popup's cancel button. Centred at (290, 250), it overlaps the
    // right end of the heading's box; it still gets its presses because it is built later and
    // labels take no rays.
    close.Size(70.0f, 70.0f).Pos(290.0f, 250.0f).Image(kCancel).Button();
    Node(close, "Text").Stretch().Text("×", 40, kInk).Raycast(false);
    popup->m_button_cancel = close.Get<engine::ui::Button>();
    return root;
}

void RegisterPopupTemplates() {
    using engine::Scene;
    using engine::Transform;
    engine::Templates::Register("Prefab/UI/GeneralPopup",
                                [](Scene&, Transform* _parent) { return BuildQuestion(_parent, false); });
    engine::Templates::Register("Prefab/UI/GeneralPopup_oneBtn",
                                [](Scene&, Transform* _parent) { return BuildQuestion(_parent, true); });
    engine::Templates::Register("Prefab/UI/GeneralPopup_noBtn", [](Scene&, Transform* _parent) {
        return BuildNotice(_parent, "GeneralPopup_noBtn", kPanel, 600.0f, 90.0f, 28);
    });
    engine::Templates::Register("Prefab/UI/GeneralPopup_noBtn_Red", [](Scene&, Transform* _parent) {
        return BuildNotice(_parent, "GeneralPopup_noBtn_Red", engine::Color(0.7f, 0.12f, 0.1f, 0.94f), 600.0f,
                           90.0f, 28);
    });
    engine::Templates::Register("Prefab/UI/GeneralPopup_noBtn_big", [](Scene&, Transform* _parent) {
        return BuildNotice(_parent, "GeneralPopup_noBtn_big", kPanel, 680.0f, 170.0f, 40);
    });
    for (const Tutorial& t : kTutorials)
        engine::Templates::Register(t.path, [t](Scene&, Transform* _parent) {
            const std::string path = t.path;
            // For "Prefab/UI/Tutorial_HP" the last slash is at index 9, so the name is
            // "Tutorial_HP". A path without a slash would be used whole, since npos + 1 wraps to
            // 0.
            return BuildTutorialPopup(_parent, path.substr(path.rfind('/') + 1), t.heading, t.body);
        });
}

} // namespace content
