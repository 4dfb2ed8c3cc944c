#pragma once

// Registers the shop screens' components with the template loader.
void RegisterShopComponents();
