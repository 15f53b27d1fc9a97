/*
 * Adapts an owned title list to Qt's list model interface, answering with a row count and freshly
 * decoded strings.
 */
#include "catalogue/ui/titlelistmodel.h"

#include <utility>

namespace vantrak {

TitleListModel::TitleListModel(TitleList list, QObject* parent)
    : QAbstractListModel(parent)
    , m_list(std::move(list))
{
}

int TitleListModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is itself a row, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_list.size());
}

QVariant TitleListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount()
        || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const IndexText title = m_list.title(static_cast<std::size_t>(index.row()));
    // Sized first and then filled in place, so size() must equal the number of UTF-16 units
    // decodeTo() writes.
    QString text(static_cast<qsizetype>(title.size()), Qt::Uninitialized);
    title.decodeTo(reinterpret_cast<char16_t*>(text.data()));
    return text;
}

} // namespace vantrak
