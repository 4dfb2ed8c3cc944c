// The precompiled-header owner targets need one source of their own; this is it.
