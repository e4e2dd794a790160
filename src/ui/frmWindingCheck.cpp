// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmWindingCheck.h"

#include "ControlNames.h"
#include "ControlSizing.h"
#include "NumericField.h"
#include "ToolWindow.h"
#include "WindingCheckText.h"
#include "WindowFont.h"
#include "WindowPlacement.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr int FieldWidth = 81;
constexpr int FieldHeight = 21;
constexpr int FieldLength = 10;
constexpr int ValueWidth = 77;
constexpr int RowSpacing = 4;

QFrame *separator(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    return line;
}

} // namespace

frmWindingCheck::frmWindingCheck(QWidget *parent) : QWidget(parent, ToolWindowFlags)
{
    setUpToolWindow(this, QStringLiteral("frmWindingCheck"), QStringLiteral("Provjera namotaja"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 10, 10, 9);
    layout->setSpacing(8);
    layout->addLayout(createFieldSection());
    layout->addWidget(separator(this));
    layout->addLayout(createResultSection());
    layout->addWidget(separator(this));
    layout->addLayout(createTotalSection());

    lblMessage = new QLabel(this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setTextFormat(Qt::PlainText);
    lblMessage->setWordWrap(true);
    lblMessage->setMinimumHeight(2 * QFontMetrics(lblMessage->font()).lineSpacing());
    layout->addWidget(lblMessage);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder();
    txtField[0]->setFocus(Qt::OtherFocusReason);
    m_filling = false;
    recompute();

    adjustSize();
    centreOverOwner(this, parent);
}

QLabel *frmWindingCheck::createCaption(const QString &text, const QString &name)
{
    auto *label = new QLabel(text, this);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QLabel *frmWindingCheck::createUnit(const QString &text, const QString &name)
{
    auto *label = new QLabel(text, this);
    label->setObjectName(name);
    return label;
}

QLabel *frmWindingCheck::createValue(const QString &name)
{
    auto *label = new QLabel(this);
    label->setObjectName(name);
    label->setFont(WindowFont(true));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    label->setAutoFillBackground(true);
    label->setBackgroundRole(QPalette::Base);
    label->setForegroundRole(QPalette::Text); // shown like a field, in any theme
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Wide enough for a mass in kilograms' worth of grams or a resistance to four decimals.
    const QFontMetrics metrics(label->font());
    label->setFixedSize(qMax(ValueWidth, metrics.horizontalAdvance(QStringLiteral("99999.9999")) +
                                             2 * label->frameWidth() + 8),
                        qMax(FieldHeight, metrics.height() + 2 * label->frameWidth() + 4));
    return label;
}

QGridLayout *frmWindingCheck::createFieldSection()
{
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(7);
    grid->setVerticalSpacing(RowSpacing);
    for (int i = 0; i < WindingFieldCount; ++i) {
        lblField[i] = createCaption(WindingFieldCaptions[i], indexedName("lblField", i));
        auto *field = new QLineEdit(this);
        field->setObjectName(indexedName("txtField", i));
        field->setFont(WindowFont(true));
        field->setMaxLength(FieldLength);
        field->setFixedSize(fieldSize(field, QSize(FieldWidth, FieldHeight), FieldLength));
        attachNumericBehaviour(field);
        connect(field, &QLineEdit::textChanged, this, [this] {
            if (!m_filling)
                recompute();
        });
        txtField[i] = field;
        lblField[i]->setBuddy(field);
        lblFieldUnit[i] = createUnit(WindingFieldUnits[i], indexedName("lblFieldUnit", i));
        grid->addWidget(lblField[i], i, 0);
        grid->addWidget(field, i, 1);
        grid->addWidget(lblFieldUnit[i], i, 2);
    }
    grid->setColumnStretch(3, 1);

    // Until a design arrives only the bobbin and insulation have values of their own.
    const WindingFields defaults = defaultWindingFields(WindingDesign{});
    for (int i = FieldBobbinWall; i < WindingFieldCount; ++i) {
        if (i != FieldLoadCurrent)
            txtField[i]->setText(defaults[i]);
    }
    return grid;
}

QGridLayout *frmWindingCheck::createResultSection()
{
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(7);
    grid->setVerticalSpacing(RowSpacing);
    static const char16_t *const Columns[] = {u"Primar", u"Sekundar"};
    for (int k = 0; k < WindingCount; ++k) {
        lblColumn[k] = new QLabel(QString::fromUtf16(Columns[k]), this);
        lblColumn[k]->setObjectName(indexedName("lblColumn", k));
        lblColumn[k]->setFont(WindowFont(true));
        lblColumn[k]->setAlignment(Qt::AlignCenter);
        grid->addWidget(lblColumn[k], 0, 1 + k);
    }
    for (int r = 0; r < WindingRowCount; ++r) {
        lblRow[r] = createCaption(WindingRows[r].caption, indexedName("lblRow", r));
        grid->addWidget(lblRow[r], 1 + r, 0);
        for (int k = 0; k < WindingCount; ++k) {
            lblValue[k][r] = createValue(indexedName(k == 0 ? "lblPrimary" : "lblSecondary", r));
            grid->addWidget(lblValue[k][r], 1 + r, 1 + k);
        }
        // The caption names the primary's value; the column heading names the secondary's.
        lblRow[r]->setBuddy(lblValue[0][r]);
        lblRowUnit[r] = createUnit(WindingRows[r].unit, indexedName("lblRowUnit", r));
        grid->addWidget(lblRowUnit[r], 1 + r, 3);
    }
    grid->setColumnMinimumWidth(3,
                                QFontMetrics(font()).horizontalAdvance(QStringLiteral("A/mm^2")));
    return grid;
}

QGridLayout *frmWindingCheck::createTotalSection()
{
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(7);
    grid->setVerticalSpacing(RowSpacing);
    int line = 0;
    for (int t = 0; t < WindingTotalCount; ++t) {
        lblTotal[t] = createCaption(WindingTotals[t].caption, indexedName("lblTotal", t));
        lblTotalOut[t] = createValue(indexedName("lblTotalOut", t));
        lblTotal[t]->setBuddy(lblTotalOut[t]);
        lblTotalUnit[t] = createUnit(WindingTotals[t].unit, indexedName("lblTotalUnit", t));
        grid->addWidget(lblTotal[t], line, 0);
        grid->addWidget(lblTotalOut[t], line, 1);
        grid->addWidget(lblTotalUnit[t], line, 2);
        ++line;
        if (t == TotalFill) { // the verdict stands right under the fill it judges
            lblVerdict = new QLabel(this);
            lblVerdict->setObjectName(QStringLiteral("lblVerdict"));
            lblVerdict->setFont(WindowFont(true));
            lblVerdict->setTextFormat(Qt::PlainText);
            lblVerdict->setMinimumHeight(QFontMetrics(lblVerdict->font()).height());
            grid->addWidget(lblVerdict, line++, 0, 1, 4, Qt::AlignRight);
        }
    }
    grid->setColumnStretch(3, 1);
    return grid;
}

void frmWindingCheck::setTabOrder()
{
    for (int i = 1; i < WindingFieldCount; ++i)
        QWidget::setTabOrder(txtField[i - 1], txtField[i]);
}

void frmWindingCheck::setDesign(const std::optional<WindingDesign> &design)
{
    m_design = design;
    m_filling = true;
    if (design) {
        const WindingFields defaults = defaultWindingFields(*design);
        txtField[FieldWindowWidth]->setText(defaults[FieldWindowWidth]);
        txtField[FieldWindowHeight]->setText(defaults[FieldWindowHeight]);
        txtField[FieldLoadCurrent]->setText(defaults[FieldLoadCurrent]);
    }
    m_filling = false;
    recompute();
}

void frmWindingCheck::recompute()
{
    WindingFields fields;
    for (int i = 0; i < WindingFieldCount; ++i)
        fields[i] = txtField[i]->text();
    const WindingCheckTexts result = formatWindingCheck(checkWinding(m_design, fields));
    for (int k = 0; k < WindingCount; ++k) {
        for (int r = 0; r < WindingRowCount; ++r)
            lblValue[k][r]->setText(result.rows[k][r]);
    }
    for (int t = 0; t < WindingTotalCount; ++t)
        lblTotalOut[t]->setText(result.totals[t]);
    lblVerdict->setText(result.fitVerdict);
    lblMessage->setText(result.message);
}
