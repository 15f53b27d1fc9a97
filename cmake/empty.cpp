// Placeholder translation unit while no window sources exist yet.
