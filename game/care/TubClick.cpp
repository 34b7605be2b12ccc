/*
 * Starts the water particles on a tap; without water set nothing happens.
 */
#include "TubClick.h"

#include "engine/render/ParticleSystem.h"

void TubClick::OnMouseUpAsButtonHandler() {
    if (water) water->Play();
}
