// The foundation library: save record, tables, random choice, timers, sound and effects.
