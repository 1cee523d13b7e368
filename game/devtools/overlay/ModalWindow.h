#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"

#include <map>

namespace brumvex {

class Button;

struct ButtonInfo {
    std::string Name; ///< Its caption
    Action OnClickEvent;
    int ID = 0; ///< Its key within its dialog
};

/// Turns a press and its release on a widget into actions.
class InputHandler : public WidgetPart, public PointerHandler {
public:
    void SetPointerDownAction(Action action) { _pointerDownAction = std::move(action); }
    void SetPointerUpAction(Action action) { _pointerUpAction = std::move(action); }

private:
    void OnPointerDown(const Pointer&) override { CallIfSet(_pointerDownAction); }
    void OnPointerUp(const Pointer&) override { CallIfSet(_pointerUpAction); }

    Action _pointerDownAction;
    Action _pointerUpAction;
};

/// Developers' dialogs over everything else: a text and a grid of buttons. One is up at a time, and others wait their
/// turn. A dialog is built once and shown again by its id, until its scene ends.
class ModalWindow : public Component {
public:
    NESTED_ENUM(DialogType, DialogBox, InfoPopUp)

    Template ButtonPrefab;
    Template QuestionDialogPrefab;
    Ref<InputHandler> inputHandler; ///< On the dimmed panel that holds all dialogs

    FIELDS(ModalWindow, ButtonPrefab, QuestionDialogPrefab, inputHandler)

    /// Made on first use in each scene.
    static ModalWindow& instance();

    /// Builds a hidden dialog and gives its id. Each button runs its action and then closes the dialog.
    int CreateDialogBox(const std::string& question, const std::vector<ButtonInfo>& buttons);
    int Show(const std::string& question, const std::vector<ButtonInfo>& buttons);
    /// Shows it, or queues it behind the one that is up; or closes it and shows the next.
    void Show(int dialogID, bool flag);
    /// Without regard to the queue.
    void ForceShow(int dialogID, bool flag);
    bool HasWindow(int key) const { return _dialogMap.contains(key); }

    /// The number of columns, held within 1 to 9.
    void SetDialogLinesCount(int dialogID, int count);
    /// In place of closing the dialog.
    void SetBackgroundClick(int dialogID, std::vector<Action> onBackgroundClick);
    void EnableButtons(int dialogID, bool flag, const std::vector<int>& buttons);
    static void EnableDialogBoxButtons(const Object& questionDialog, bool flag, const std::vector<std::string>& names);
    void MakePartOfDialog(int dialogID, Object& newcomer);

    bool DestroyDialog(int dialogID);
    void DestroyAll();

private:
    struct DialogObject {
        DialogType Type = DialogType::DialogBox;
        Ref<brumvex::Object> Object;
        std::map<int, Ref<Button>> ButtonList;
        std::vector<Action> BackgroundClickActionList;
    };

    static constexpr int kNone = -1;

    void OnCreate() override;
    void ExecuteLastInQueue();
    void HideAllDialogs();

    std::map<int, DialogObject> _dialogMap;
    std::vector<int> _queueWindows;
    int _activeWindow = kNone;
    int _lastId = 0;
};

} // namespace brumvex
