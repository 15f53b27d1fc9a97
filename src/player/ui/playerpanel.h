#pragma once

class QString;

namespace vantrak {

struct TransportSet;

// The panel every handler group writes through: each write keeps the player model and the
// control that shows it in step, and a new readout sets off its change handler. The window
// implements it; a handler group takes it instead of the whole window.
class PlayerPanel {
public:
    virtual void SetTransportButtons(const TransportSet& set) = 0;
    // The track-count readout; a new text is a new disc and runs ReadOut_Change.
    virtual void setReadOut(const QString& text) = 0;
    // The current-track readout; a new text runs the readouts' change handler.
    virtual void setCurrentTrack(const QString& text) = 0;
    virtual void setStatus(const QString& text) = 0;
    // The time readout.
    virtual void setCounter(const QString& text) = 0;
    // The disc title line.
    virtual void setTitleName(const QString& text) = 0;
    // The artist line under it, and the disc's total time beside the track list.
    virtual void setArtistLine(const QString& text) = 0;
    virtual void setTotalTime(const QString& text) = 0;
    // Sets the status and shows it at once, before the handler goes on.
    virtual void showStatusNow(const QString& text) = 0;
    // The scan buttons' normal or disabled pictures.
    virtual void setScanPictures(bool enabled) = 0;
    virtual void setBusy(bool busy) = 0;
    virtual bool isMinimised() const = 0;
    virtual void enableTimer1(bool enabled) = 0;
    // The numbers the readouts show (0 for a placeholder).
    virtual int readOutNumber() const = 0;
    virtual int currentTrackNumber() const = 0;

protected:
    ~PlayerPanel() = default;
};

} // namespace vantrak
