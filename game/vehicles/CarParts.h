#pragma once

// Every part that a car's fields name, complete, as registering a kind of car needs them.

#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Particles.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sound/SoundListener.h"
#include "engine/ui/Text.h"
#include "game/audio/CarSound.h"
#include "game/hud/MissionShauts.h"
#include "game/vehicles/parts/Scraps.h"
#include "game/vehicles/parts/Sensors.h"
#include "game/vehicles/parts/WheelTrails.h"
#include "game/vehicles/parts/Wheels.h"
#include "game/vehicles/player/Car_Player_Gadgets.h"
#include "game/vehicles/player/Car_Player_TurboBite.h"
#include "game/vehicles/player/PlayerHpBar.h"
#include "game/weapons/Car_Gadget.h"
#include "game/weapons/guns/Gun_RotatePlatform.h"
