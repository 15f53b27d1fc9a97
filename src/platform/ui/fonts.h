#pragma once

#include <QFont>
#include <QString>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace vantrak {

// Faces by the names the program uses: "Arial" (Liberation Sans answers for it), "TRAKVAN0"
// (the upright digital face, DSEG7 Classic) and "TRAKVANi" (the same, slanted). Other names
// are passed to the font system as they are.
QFont fontByFaceName(const QString& face, double pointSize);

// True when the digital face is installed (fonts-dseg).
bool digitalFaceAvailable();

// The desktop's fixed-pitch face, as the track lists show it.
QFont fixedPitchFont(double pointSize);

// Text is set letter by letter, as the panel has always set it: without kerning pairs or
// ligatures wherever the script does not need them (scripts that do are shaped still). The
// fonts above are made so; this turns the application's default font the same way. It also
// spares reading each face's layout tables again for every size the window uses. A default
// font named by the generic "Sans Serif" is given the face the font system answers for it.
void SetTextLetterByLetter(QFont& font);
void SetApplicationTextLetterByLetter();

// Font work done ahead on a thread of its own, so that the window's first text does not wait
// for it. From construction, while the application connects to the display, the font system
// reads its configuration (its files and caches) and says which installed faces answer for
// "Arial", for the fixed-pitch face and for "Sans Serif": fontByFaceName, fixedPitchFont and
// SetApplicationTextLetterByLetter then name those faces, which Qt finds at once instead of
// asking the font system for stand-ins each time.
// From prepare(), called once the application exists, Qt reads its list of fonts there. In a
// build whose threads may not run beside a fork (see ThreadsMayRunBesideForks), the list is
// read where Qt first needs it and the thread has ended when prepare() returns.
class FontPreparation {
public:
    FontPreparation();
    ~FontPreparation();
    FontPreparation(const FontPreparation&) = delete;
    FontPreparation& operator=(const FontPreparation&) = delete;

    // Waits for the configuration and the stand-ins, then lets the thread read Qt's list.
    void prepare();
    // Waits for the thread to end; it must end before the application does.
    void finish();

private:
    void run();

    enum class Next { Wait, ReadList, End };

    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_configured = false;
    Next m_next = Next::Wait;
    std::thread m_thread;
};

} // namespace vantrak
