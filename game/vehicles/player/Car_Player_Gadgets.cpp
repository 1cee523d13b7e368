/*
 * Puts gadgets on a player's car to match its equipment slots, swaps them with a short delay, and
 * switches them on and off together. `ReInit` pairs connectors with slots by id and leaves each
 * connector to `Refit`, which fits a gadget at once or starts a sequence that folds the old one
 * away first. Each connector holds a single handle for its pending change, so a newer request can
 * cancel an older one. While the gadgets are active, a separate loop lets the magnet sound follow
 * what the magnets pull.
 */
#include "game/vehicles/player/Car_Player_Gadgets.h"

#include "engine/scene/Register.h"
#include "game/garage/PlayerModel.h"
#include "game/weapons/Car_Gadget.h"
#include "game/weapons/gadgets/Gadgets.h"
#include "game/weapons/tables/Gadgets_Config.h"

namespace brumvex {

REGISTER_COMPONENT(Car_Player_Gadgets)

namespace {

constexpr int kMagnetId = 2;
constexpr int kPowershieldId = 5;
/// A gadget that is swapped out folds away for this long before it is taken off,
constexpr float kSecondsToDestroy = 1;
/// and one that replaces it is put on this long after the swap began.
constexpr float kSecondsToSwap = 1.5f;
constexpr float kMagnetSoundCheck = 0.3f;

void DestroyChildren(Object& connector)
{
    for (const Ref<Object>& child : connector.ChildRefs())
        Destroy(child);
}

} // namespace

void Car_Player_Gadgets::ConnectorClass::PullGadget(Ref<Car_Gadget> gadget, int id)
{
    Gadget = std::move(gadget);
    Gadget_ID = id;
}

void Car_Player_Gadgets::OnCreate()
{
    if (objSoundMagnet)
        objSoundMagnet->SetActive(false);
}

// A connector with no slot of its id keeps what it has. The slots are needed only during this
// call, as `Refit` copies what it uses later.
void Car_Player_Gadgets::ReInit(const std::vector<const EquipmentSlot*>& slots)
{
    for (ConnectorClass& connector : Gadgets) {
        const auto slot = std::ranges::find_if(
            slots, [&](const EquipmentSlot* candidate) { return candidate->slotID == connector.Slot_ID; });
        if (slot != slots.end())
            Refit(connector, **slot);
    }
}

// Suppose gadget 2 is on and 5 is wanted: 2 folds away, is destroyed after 1 second, and 5 appears
// at 1.5. Asking for 5 again meanwhile changes nothing, and asking for 2 within the first second
// cancels the swap.
void Car_Player_Gadgets::Refit(ConnectorClass& connector, const EquipmentSlot& slot)
{
    if (!connector.Connector)
        return;
    const bool pending = connector.change.IsRunning();
    // An empty slot becomes an id too, so a repeated request to clear the connector is recognised
    // as already under way.
    const int id = slot.IsBusy() ? slot.EquipmentData.id : ConnectorClass::UNDEFINE_ID;
    if (connector.IsBusy() && connector.Gadget_ID == id) {
        // It was about to go: it stays, and shows again.
        if (pending) {
            connector.change.Stop();
            if (connector.Gadget)
                connector.Gadget->Show(true);
        }
        return;
    }
    if (pending && connector.changeTo == id)
        return;

    // Without this, the replacement from an older request could still arrive after the newer one.
    connector.change.Stop();
    connector.changeTo = id;
    if (!connector.IsBusy()) {
        if (slot.IsBusy())
            Fit(connector, id, slot.EquipmentData.tier);
        return;
    }
    Action afterwards;
    if (slot.IsBusy()) {
        // The id and tier are copied because the slot may change before this runs. The connector
        // is held by reference, so the elements of `Gadgets` must stay in place while a change is
        // pending.
        afterwards = [this, &connector, id, tier = slot.EquipmentData.tier] {
            connector.change = StartSequence(FitLater(&connector, id, tier));
        };
    }
    connector.change = StartSequence(DestroyGadget(&connector, std::move(afterwards)));
}

void Car_Player_Gadgets::Fit(ConnectorClass& connector, int id, int tier)
{
    const Ref<Car_Gadget> gadget = CreateGadget(*connector.Connector, ShieldConnector, id, tier);
    connector.PullGadget(gadget, id);
    // Other code can reach the shield through this member; it stays empty if the new object has no
    // such component.
    if (id == kPowershieldId)
        car_Powershield = dynamic_cast<Car_Powershield*>(gadget.Get());
}

Sequence Car_Player_Gadgets::DestroyGadget(ConnectorClass* connector, Action actionAfterDestroy)
{
    if (connector->Gadget)
        connector->Gadget->Show(false);
    co_await Seconds(kSecondsToDestroy);
    // Cleared before the children go, so that it doesn't keep pointing at a shield about to be
    // destroyed.
    if (connector->Gadget && connector->Gadget == car_Powershield)
        car_Powershield = {};
    DestroyChildren(*connector->Connector);
    connector->Gadget_ID = ConnectorClass::UNDEFINE_ID;
    // Kept as the last step, because it puts a new sequence into the handle that refers to this
    // one.
    if (actionAfterDestroy)
        actionAfterDestroy();
}

Sequence Car_Player_Gadgets::FitLater(ConnectorClass* connector, int id, int tier)
{
    // The fold has already used 1 of the 1.5 seconds, so half a second is left.
    co_await Seconds(kSecondsToSwap - kSecondsToDestroy);
    Fit(*connector, id, tier);
}

Ref<Car_Gadget> Car_Player_Gadgets::CreateGadget(Object& connector, Ref<Object> shieldConnector, int id, int tier)
{
    const Gadgets_Config::AbstractGadget& design = Gadgets_Config::Instance().GetGadgetByID(id);
    // The copy is made a child of the connector, which is how `DestroyChildren` finds it later.
    Object& copy = Instantiate(design.Path, connector.Position(), connector.Rotation(), connector);
    const Ref<Car_Gadget> gadget = copy.Get<Car_Gadget>();
    if (!gadget)
        return {};
    gadget->Init(design.GetUpgradeByTier(tier));
    if (const auto shield = dynamic_cast<Car_Powershield*>(gadget.Get()))
        shield->SetConnector(shieldConnector);
    return gadget;
}

int Car_Player_Gadgets::CountPulledObjects() const
{
    int count = 0;
    for (const ConnectorClass& connector : Gadgets) {
        // A magnet's id can be recorded with an empty reference, when its design carried no gadget
        // component, so both are tested.
        if (connector.Gadget_ID != kMagnetId || !connector.Gadget)
            continue;
        if (const auto magnet = dynamic_cast<const Car_Magnet*>(connector.Gadget.Get()))
            count += magnet->CountMagnetMoveObjects();
    }
    return count;
}

Sequence Car_Player_Gadgets::SoundMagnets()
{
    // Has no end of its own: it runs until `_soundCheckMagnet` is stopped. The wait is in real
    // seconds, apart from game time.
    while (true) {
        if (objSoundMagnet)
            objSoundMagnet->SetActive(CountPulledObjects() > 0);
        co_await RealSeconds(kMagnetSoundCheck);
    }
}

void Car_Player_Gadgets::Activate()
{
    const bool hasMagnet = std::ranges::any_of(
        Gadgets, [](const ConnectorClass& connector) { return connector.Gadget_ID == kMagnetId && connector.Gadget; });
    // Stopping first keeps a repeated activation from leaving two loops running. Whether there is
    // a magnet is decided at this call.
    _soundCheckMagnet.Stop();
    if (hasMagnet)
        _soundCheckMagnet = StartSequence(SoundMagnets());
    SetState(true);
}

void Car_Player_Gadgets::Deactivate()
{
    _soundCheckMagnet.Stop();
    SetState(false);
}

void Car_Player_Gadgets::SetState(bool active)
{
    for (const ConnectorClass& connector : Gadgets) {
        if (connector.IsBusy() && connector.Gadget)
            connector.Gadget->Activate(active);
    }
}

} // namespace brumvex
