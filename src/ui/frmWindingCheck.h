// SPDX-License-Identifier: GPL-3.0-or-later
// "Provjera namotaja": the winding check's tool window beside the design window.
//
// The design window hands over each successful design and each reset (setDesign); the five
// fields describe the core window, the bobbin and the insulation. Every change of a field or
// of the design runs CheckWinding again and shows its texts; nothing is asked of the user, so
// a bad field only empties the results and says so in the window.
#pragma once

#include "WindingCheckText.h"

#include <QWidget>
#include <array>
#include <optional>

class QGridLayout;
class QLabel;
class QLineEdit;

class frmWindingCheck : public QWidget
{
    Q_OBJECT

public:
    explicit frmWindingCheck(QWidget *parent = nullptr);

    // A new design refills the window's width and height for its core; a reset (nothing)
    // empties the results and keeps the fields as they are.
    void setDesign(const std::optional<WindingDesign> &design);

private:
    QGridLayout *createFieldSection();
    QGridLayout *createResultSection();
    QGridLayout *createTotalSection();
    QLabel *createCaption(const QString &text, const QString &name);
    QLabel *createUnit(const QString &text, const QString &name);
    QLabel *createValue(const QString &name);
    void setTabOrder();
    void recompute();

    std::optional<WindingDesign> m_design;
    bool m_filling = true; // the fields are being filled in: building, or for a new design

    std::array<QLabel *, WindingFieldCount> lblField{};
    std::array<QLineEdit *, WindingFieldCount> txtField{};
    std::array<QLabel *, WindingFieldCount> lblFieldUnit{};
    std::array<QLabel *, WindingCount> lblColumn{};
    std::array<QLabel *, WindingRowCount> lblRow{};
    std::array<std::array<QLabel *, WindingRowCount>, WindingCount> lblValue{};
    std::array<QLabel *, WindingRowCount> lblRowUnit{};
    std::array<QLabel *, WindingTotalCount> lblTotal{};
    std::array<QLabel *, WindingTotalCount> lblTotalOut{};
    std::array<QLabel *, WindingTotalCount> lblTotalUnit{};
    QLabel *lblVerdict = nullptr;
    QLabel *lblMessage = nullptr;
};
