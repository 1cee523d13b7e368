/*
 * Shows pickups one after another from a queue. AddPickingCollectibleToShowList only appends,
 * while the ShowQueue sequence, started in OnStart, takes entries from the front and gives each a
 * fixed slot of time. Show clears the previous pop-up and sends the pickup either to a booster's
 * own picture or to the shared resource view.
 */
#include "game/hud/HUD_PickingBoosters.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/config/Converter.h"
#include "game/core/interface/Panels.h"
#include "game/core/toolkit/Localize.h"

#include <optional>

namespace brumvex {

REGISTER_COMPONENT(HUD_PickingBoosters)

namespace {

constexpr float kSecondsBetweenPopUps = 0.25f;
constexpr const char* kBoostersOn = "pickingBoosters_ON";
constexpr const char* kResourcesOn = "pickingResources_ON";

} // namespace

void HUD_PickingBoosters::OnStart()
{
    _showing = StartSequence(ShowQueue());
}

void HUD_PickingBoosters::AddPickingCollectibleToShowList(CollectibleType type, int count)
{
    // Pickups are not merged, so two of the same type give two pop-ups.
    _queue.push_back({type, count});
}

void HUD_PickingBoosters::Stop()
{
    _showing.Stop();
    _queue.clear();
}

Sequence HUD_PickingBoosters::ShowQueue()
{
    while (true) {
        if (_queue.empty()) {
            // An empty queue is polled each frame instead of ending the sequence, so later pickups
            // need no restart.
            co_await NextFrame();
            continue;
        }
        Show(_queue.front());
        // Four pickups added in one frame appear about 0, 0.25, 0.5 and 0.75 seconds later. The
        // shown entry leaves the queue only after its slot, and the check that follows is needed
        // because pop_front on an empty deque is undefined.
        co_await Seconds(kSecondsBetweenPopUps);
        if (!_queue.empty())
            _queue.pop_front();
    }
}

void HUD_PickingBoosters::Show(Pickup pickup)
{
    SetActive(imgBomb, false);
    SetActive(imgHP, false);
    SetActive(imgTurbo, false);
    if (itemResourceData.panel)
        itemResourceData.panel->Hide();

    switch (pickup.type) {
    case CollectibleType::HP: ShowBooster(*imgHP, *textHP, pickup.count, "HEALTH"); return;
    case CollectibleType::Turbo: ShowBooster(*imgTurbo, *textTurbo, pickup.count, "TURBO"); return;
    case CollectibleType::Bomb:
        ShowBooster(*imgBomb, *textBomb, pickup.count, pickup.count == 1 ? "BOMB" : "BOMBS");
        return;
    default:
        // A type with no matching resource shows nothing but still takes up its slot.
        if (const std::optional<ResourcesType> resource =
                Converter::TryConvertCollectibleTypeToResourceType(pickup.type))
            ShowResource(*resource, pickup.count);
    }
}

void HUD_PickingBoosters::ShowBooster(Image& picture, Text& label, int count, const char* wordKey)
{
    // The words are looked up each time, so that a change of language shows at once.
    label.SetText(fmt::format("+{} {}", count, Localize(wordKey, count)));
    picture.Owner().SetActive(true);
    pickingBoosters->SetTrigger(kBoostersOn);
}

void HUD_PickingBoosters::ShowResource(ResourcesType resource, int count)
{
    const VisualData* look = datas.TryGetValue(resource);
    itemResourceData.panel->Show();
    // A resource without an entry in datas is still shown, with the colours and icon already in
    // the view.
    if (look) {
        itemResourceData.shineImage->color = look->shineColor;
        itemResourceData.txtValue->color = look->textColor;
        itemResourceData.resIcon->sprite = look->resIcon;
    }
    itemResourceData.txtValue->SetText(fmt::format("+{}", count));
    pickingBoosters->SetTrigger(kResourcesOn);
}

} // namespace brumvex
