// Stands in for Box2D's own src/common/b2_timer.cpp when tools/build-box2d builds the library. Box2D
// times every phase of every step, and every island, for a profile (b2World::GetProfile) that the game
// never reads; those clock reads are a measurable part of a level's frame. These timers read no clock
// and always say 0 ms. Nothing in a step depends on them, so the physics stays bit-identical.

#include "box2d/b2_timer.h"

b2Timer::b2Timer() {}

void b2Timer::Reset() {}

float b2Timer::GetMilliseconds() const { return 0.0f; }
