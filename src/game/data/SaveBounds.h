#pragma once

class Tables;
class UserDataState;

// A save is read before anything trusts it: the codec checks each value's own range, and this pass bounds the
// levels, ranks and indices that name a table row by that table, so a damaged or edited save can't send a loop
// over ranks or levels to INT_MAX. What it lowers keeps its place: only the value out of range changes, with one
// log line per kind.
class SaveBounds {
public:
    // Nothing without tables (the value checks of the codec still hold). Answers how many values it changed.
    static int Apply(UserDataState& state, const Tables* tables);
};
