#pragma once

#include "catalogue/ui/catalogue_window.h"
#include "catalogue/ui/cataloguedialogs.h"
#include "catalogue/ui/saveit.h"
#include "platform/ui/picturestrip.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <functional>

namespace vantrak::test {

// The main window with the catalogue editor scripted as the user fills it in.
class EditorWindow : public CatalogueWindow {
protected:
    // Runs the catalogue command; the notice before the editor is answered unless messages
    // are suppressed.
    void catalogue(std::function<void(Saveit&)> fill, bool notice = true)
    {
        if (notice)
            s.boxes.answer(kIdOk);
        s.dialogs.script("Saveit", [fill](QDialog& dialog) { fill(static_cast<Saveit&>(dialog)); });
        music->Save->click();
    }
    // Names the disc and saves it.
    void save(const QString& title, const QString& artist)
    {
        catalogue([&](Saveit& e) {
            e.Title->setEditText(title);
            e.Artist->setText(artist);
            e.OK->click();
        });
    }

    CatalogueDialogs& dialogs() { return *music->findChild<CatalogueDialogs*>(); }
};

} // namespace vantrak::test
