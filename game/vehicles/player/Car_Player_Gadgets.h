#pragma once

#include "engine/scene/Component.h"

namespace brumvex {

class Car_Gadget;
class Car_Powershield;
struct EquipmentSlot;

/// Keeps the gadgets on the player's car in step with its gadget slots. A gadget that goes folds away first.
class Car_Player_Gadgets : public Component {
public:
    struct ConnectorClass {
        static constexpr int UNDEFINE_ID = -1;

        int Slot_ID = 0; ///< The slot that it serves
        Ref<Object> Connector;
        int Gadget_ID = UNDEFINE_ID;
        Ref<Car_Gadget> Gadget;
        SequenceHandle change;      ///< A removal or a swap under way,
        int changeTo = UNDEFINE_ID; ///< and the gadget that it ends with

        FIELDS(ConnectorClass, Slot_ID, Connector)

        bool IsBusy() const { return Gadget_ID != UNDEFINE_ID; }
        void PullGadget(Ref<Car_Gadget> gadget, int id);
    };

    std::vector<ConnectorClass> Gadgets;
    Ref<Object> ShieldConnector; ///< Where a shield's bubble hangs
    Ref<Object> objSoundMagnet;  ///< Active while a magnet pulls something
    Ref<Car_Powershield> car_Powershield;

    FIELDS(Car_Player_Gadgets, Gadgets, ShieldConnector, objSoundMagnet)

    void ReInit(const std::vector<const EquipmentSlot*>& slots);
    void Activate();
    void Deactivate();
    void SetState(bool active);

    static Ref<Car_Gadget> CreateGadget(Object& connector, Ref<Object> shieldConnector, int id, int tier);

private:
    void OnCreate() override;

    void Refit(ConnectorClass& connector, const EquipmentSlot& slot);
    void Fit(ConnectorClass& connector, int id, int tier);
    /// Folds it away, and takes it off a second later.
    Sequence DestroyGadget(ConnectorClass* connector, Action actionAfterDestroy);
    Sequence FitLater(ConnectorClass* connector, int id, int tier);
    int CountPulledObjects() const;
    Sequence SoundMagnets();

    SequenceHandle _soundCheckMagnet;
};

} // namespace brumvex
