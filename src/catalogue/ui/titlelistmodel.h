#pragma once

#include "catalogue/editortitlelist.h"

#include <QAbstractListModel>

namespace vantrak {

// The editor's title box shows the title list through this model: a row per entry, its text
// made only when the box asks for it, so a catalogue of any size opens the editor at once.
class TitleListModel final : public QAbstractListModel {
    Q_OBJECT
public:
    TitleListModel(TitleList list, QObject* parent);

    const TitleList& list() const { return m_list; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    TitleList m_list;
};

} // namespace vantrak
