#pragma once

#include "game/core/interface/Panels.h"

namespace brumvex {

class Text;

/// A badge that tells the player that something waits for them.
class IMarkerController {
public:
    virtual ~IMarkerController() = default;
    virtual void SetStateMarker(bool state) = 0;
};

class INumberMarker : public IMarkerController {
public:
    /// Does not show it.
    virtual void SetNumber(int number) = 0;
};

class AbstractMarkerController : public Component, public IMarkerController {};

/// Switches its own object.
class BaseMarkerController : public AbstractMarkerController {
public:
    void SetStateMarker(bool state) override { Owner().SetActive(state); }
};

class PanelMarkerController : public AbstractMarkerController {
public:
    Ref<AbstractPanel> panel;

    FIELDS(PanelMarkerController, panel)

    void SetStateMarker(bool state) override { panel->SwitchTo(state); }
};

/// The "new" badge of buttons and items.
class NewMarkerController : public PanelMarkerController {};

/// A field that switches some other object.
class MarkerController : public Tracked, public IMarkerController {
public:
    Ref<Object> markerGO;

    FIELDS(MarkerController, markerGO)

    void SetStateMarker(bool state) override { markerGO->SetActive(state); }
};

class NumberMarker : public Panel, public INumberMarker {
public:
    Ref<Text> txtNumber;

    FIELDS(NumberMarker, txtNumber)

    void SetStateMarker(bool state) override { SwitchTo(state); }
    void SetNumber(int number) override;
};

} // namespace brumvex
