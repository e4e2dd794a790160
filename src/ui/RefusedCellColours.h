// SPDX-License-Identifier: GPL-3.0-or-later
// The table of windings as its view shows it: every cell as WindingTableModel gives it, and a
// refused cell (one with a WindingTableModel::FaultRole text) in the colours of a refused
// field (FieldMark.h), taken from the view's palette when the cell is asked for, so that a
// new desktop palette is followed at the next paint.
#pragma once

#include <QIdentityProxyModel>
#include <QPointer>

class RefusedCellColours : public QIdentityProxyModel
{
    Q_OBJECT

public:
    // `view` is the widget whose palette the cells are painted on.
    explicit RefusedCellColours(QWidget *view, QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QPointer<QWidget> m_view;
};
