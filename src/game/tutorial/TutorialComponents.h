#pragma once

// Registers the tutorial's components by the names templates use.
void RegisterTutorialComponents();
