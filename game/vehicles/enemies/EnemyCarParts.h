#pragma once

// Every part that a car's fields name. A file that registers a kind of car needs them all.

#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Particles.h"
#include "engine/scene/Register.h"
#include "engine/sound/SoundEmitter.h"
#include "game/audio/CarVoices.h"
#include "game/hud/BarSystem.h"
#include "game/vehicles/parts/Car_OnCar_Effect.h"
#include "game/vehicles/parts/Scraps.h"
#include "game/vehicles/parts/Sensors.h"
#include "game/vehicles/parts/WheelTrails.h"
#include "game/vehicles/parts/Wheels.h"
#include "game/vehicles/player/Car_Player_Gadgets.h"
#include "game/vehicles/player/Car_Player_TurboBite.h"
#include "game/weapons/Car_Gadget.h"
#include "game/weapons/guns/Gun_RotatePlatform.h"
