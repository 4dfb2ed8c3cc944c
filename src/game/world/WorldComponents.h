#pragma once

// Registers the idle world's scene components and widgets by the names templates use.
void RegisterWorldComponents();
