// All of the engine that game code uses.
#pragma once

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/base/services.h"
#include "engine/content/scenes.h"
#include "engine/render/drawable.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/fields.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "engine/store/store.h"
#include "engine/time/clock.h"
#include "engine/time/routine.h"
