/*
 * Builds question dialogs from templates, keeps them in a map by id and shows them one at a time
 * on a shared panel. Show is the entry for opening and closing: it queues an id while another
 * dialog is up, and closing the active one brings up the front of the queue. ForceShow does the
 * actual switching and sets the active id. Clicks on buttons and on the background come back
 * through the actions stored here, which by default end in Show(id, false).
 */
#include "game/devtools/overlay/ModalWindow.h"

#include "engine/scene/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/core/toolkit/Singletons.h"

namespace brumvex {

REGISTER_COMPONENT(InputHandler)
REGISTER_COMPONENT(ModalWindow)

ModalWindow& ModalWindow::instance()
{
    Ref<ModalWindow>& window = InstanceSlot<ModalWindow>();
    if (!window)
        window = Instantiate(Template("DebugCanvas")).Get<ModalWindow>();
    return *window;
}

void ModalWindow::OnCreate()
{
    // With nothing up, the active id is kNone, which is no key in the map because ids start at 1,
    // so the click does nothing.
    inputHandler->SetPointerUpAction([this] {
        // A copy, because an action may destroy the dialog.
        if (HasWindow(_activeWindow))
            std::ranges::for_each(std::vector(_dialogMap[_activeWindow].BackgroundClickActionList), CallIfSet);
    });
}

int ModalWindow::CreateDialogBox(const std::string& question, const std::vector<ButtonInfo>& buttons)
{
    const int id = ++_lastId;
    // Captures the id and not the dialog, so a late call is harmless to the map: Show(id, false)
    // changes nothing for an id that is neither queued nor active.
    const Action close = [this, id] { Show(id, false); };
    Object& object = InstantiateInactive(QuestionDialogPrefab.Original(), inputHandler->Owner());
    object.SetName("QuestionDialog");
    object.FindChild("QuestionText")->Get<Text>()->SetText(question);

    DialogObject& dialog = _dialogMap[id] = {.Object = object, .BackgroundClickActionList = {close}};
    for (const ButtonInfo& info : buttons) {
        Button& button = *Instantiate(ButtonPrefab, object.FindChild("ButtonPanel")).Get<Button>();
        button.Owner().SetName(info.Name);
        button.Owner().FindChild("Text")->Get<Text>()->SetText(info.Name);
        // The action is copied, since the caller's list may be gone by the time of a click.
        button.clicked.Add(this, [action = info.OnClickEvent] { CallIfSet(action); });
        button.clicked.Add(this, close);
        // If two buttons share an ID, both stay on the panel but only the later one can be reached
        // through EnableButtons.
        dialog.ButtonList[info.ID] = button;
    }
    return id;
}

int ModalWindow::Show(const std::string& question, const std::vector<ButtonInfo>& buttons)
{
    const int id = CreateDialogBox(question, buttons);
    Show(id, true);
    return id;
}

void ModalWindow::Show(int dialogID, bool flag)
{
    if (flag) {
        // An unknown id goes on to ForceShow even while a dialog is up; that logs the error and
        // leaves the active dialog as it is.
        if (_activeWindow != kNone && HasWindow(dialogID))
            _queueWindows.push_back(dialogID);
        else
            ForceShow(dialogID, true);
        return;
    }
    // Erases every occurrence, so a dialog that was queued twice does not come back after it is
    // closed.
    std::erase(_queueWindows, dialogID);
    if (dialogID != kNone && _activeWindow == dialogID) {
        ForceShow(dialogID, false);
        ExecuteLastInQueue();
    }
}

void ModalWindow::ForceShow(int dialogID, bool flag)
{
    if (!HasWindow(dialogID)) {
        LogError("Can't find dialog with id: {}", dialogID);
        return;
    }
    // Showing a dialog this way replaces the active one without queueing it, and hiding one does
    // not start the next.
    _activeWindow = flag ? dialogID : kNone;
    inputHandler->Owner().SetActive(flag);
    HideAllDialogs();
    _dialogMap[dialogID].Object->SetActive(flag);
}

void ModalWindow::ExecuteLastInQueue()
{
    // The front entry stays queued while it is up, and closing it erases it. With 1 up and 2, 3
    // queued, closing 1 shows 2 with the queue still 2, 3; closing 2 leaves 3, which is shown
    // next.
    if (!_queueWindows.empty())
        Show(_queueWindows.front(), true);
}

void ModalWindow::HideAllDialogs()
{
    for (const auto& [id, dialog] : _dialogMap)
        dialog.Object->SetActive(false);
}

void ModalWindow::SetDialogLinesCount(int dialogID, int count)
{
    if (!HasWindow(dialogID)) {
        Log("can't find dialog with id:{}", dialogID);
        return;
    }
    Log("find dialog with id:{}", dialogID);
    // Inactive objects are searched too, because a dialog is hidden from its creation until it is
    // shown.
    if (const Ref<GridLayout> grid = _dialogMap[dialogID].Object->GetInChildren<GridLayout>(Inactive::Include))
        grid->columns = std::clamp(count, 1, 9);
}

void ModalWindow::SetBackgroundClick(int dialogID, std::vector<Action> onBackgroundClick)
{
    if (HasWindow(dialogID))
        _dialogMap[dialogID].BackgroundClickActionList = std::move(onBackgroundClick);
}

void ModalWindow::EnableButtons(int dialogID, bool flag, const std::vector<int>& buttons)
{
    if (!HasWindow(dialogID))
        return;
    for (const auto& [id, button] : _dialogMap[dialogID].ButtonList) {
        if (std::ranges::count(buttons, id))
            button->interactable = flag;
    }
}

void ModalWindow::EnableDialogBoxButtons(const Object& questionDialog, bool flag, const std::vector<std::string>& names)
{
    for (const Ref<Button>& button : questionDialog.FindChild("ButtonPanel")->GetAllInChildren<Button>()) {
        if (std::ranges::count(names, button->Owner().Name()))
            button->interactable = flag;
    }
}

void ModalWindow::MakePartOfDialog(int dialogID, Object& newcomer)
{
    if (HasWindow(dialogID))
        newcomer.SetParent(_dialogMap[dialogID].Object, Keep::LocalPose);
}

bool ModalWindow::DestroyDialog(int dialogID)
{
    if (!HasWindow(dialogID)) {
        LogError("Can't find dialog ID: {}", dialogID);
        return false;
    }
    // Closing comes first, while the map still has the entry: it takes the id out of the queue and
    // lets the next dialog come up.
    Show(dialogID, false);
    Destroy(_dialogMap.extract(dialogID).mapped().Object);
    return true;
}

void ModalWindow::DestroyAll()
{
    // Emptied first, or destroying the active dialog would bring up a queued one that is about to
    // be destroyed as well.
    _queueWindows.clear();
    while (!_dialogMap.empty())
        DestroyDialog(_dialogMap.begin()->first);
    _lastId = 0;
}

} // namespace brumvex
