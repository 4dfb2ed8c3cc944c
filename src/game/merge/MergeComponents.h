#pragma once

// Registers the merge board's views and screens by name for templates.
void RegisterMergeComponents();
