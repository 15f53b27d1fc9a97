#pragma once

#include <QFont>
#include <QList>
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

// The faces the main window's texts are set in: the application's, the fixed one of the track
// lists, and "Arial" upright and slanted.
QList<QFont> WindowFonts();

// Font work done ahead on a thread of its own, so that the window's first text does not wait
// for it. From construction, the font system reads its configuration (its files and caches)
// while the application connects to the display. Given the fonts, once the application exists,
// Qt reads its list of fonts and looks up the faces that stand in for each; what is read and
// found serves every thread, and the faces loaded on the way go with the thread when it ends.
// In a build whose threads may not run beside a fork (see ThreadsMayRunBesideForks), only the
// configuration is read, and the thread has ended when prepare() returns.
class FontPreparation {
public:
    FontPreparation();
    ~FontPreparation();
    FontPreparation(const FontPreparation&) = delete;
    FontPreparation& operator=(const FontPreparation&) = delete;

    void prepare(QList<QFont> fonts);
    // Waits for the thread to end; it must end before the application does.
    void finish();

private:
    void run();

    std::mutex m_mutex;
    std::condition_variable m_given;
    bool m_told = false;
    QList<QFont> m_fonts;
    std::thread m_thread;
};

} // namespace vantrak
