#pragma once

// Registers the arcade games' components for scene documents.
void RegisterTinyGameComponents();
