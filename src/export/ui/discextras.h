#pragma once

namespace vantrak {

class Music;

// Connects the main window's disc tools beyond the panel: "&Look Up Disc Online" and
// "Save Tracks as &Files...". Their handlers live as children of the window.
void ConnectDiscExtras(Music& music);

} // namespace vantrak
