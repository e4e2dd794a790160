#include "frmSettings.h"

#include "ProgramIcon.h"
#include "ProgramMessages.h"
#include "SettingsFile.h"
#include "WindowFont.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

const QString SaveFailedText = QStringLiteral("Podešavanja nije moguće sačuvati!");

template <typename Control> Control *named(Control *control, const char *name)
{
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

} // namespace

frmSettings::frmSettings(Settings &settings, const Desktop &desktop, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_settings(settings), m_desktop(desktop)
{
    setObjectName(QStringLiteral("frmSettings"));
    setWindowTitle(QStringLiteral("Osnovna podešavanja"));
    setWindowIcon(ProgramIcon());
    setFont(WindowFont());

    // Each option pair sits in its own frame, which makes the pairs independent groups.
    QGroupBox *loadFrame = createFrame(0);
    obAmper = named(new QRadioButton(QStringLiteral("Poznata struja"), loadFrame), "obAmper");
    obWat = named(new QRadioButton(QStringLiteral("Poznata snaga"), loadFrame), "obWat");
    auto *loadLayout = new QVBoxLayout(loadFrame);
    loadLayout->addWidget(obAmper);
    loadLayout->addWidget(obWat);

    QGroupBox *modeFrame = createFrame(1);
    obNewTrafo = named(new QRadioButton(QStringLiteral("Proracun novog transformatora"), modeFrame),
                       "obNewTrafo");
    obOldTrafo = named(new QRadioButton(QStringLiteral("Proracun starog ransformatora"), modeFrame),
                       "obOldTrafo");
    auto *modeLayout = new QVBoxLayout(modeFrame);
    modeLayout->addWidget(obNewTrafo);
    modeLayout->addWidget(obOldTrafo);

    QGroupBox *advancedFrame = createFrame(2);
    chkAdv = named(new QCheckBox(QStringLiteral("Napredne opcije"), advancedFrame), "chkAdv");
    auto *advancedLayout = new QVBoxLayout(advancedFrame);
    advancedLayout->addWidget(chkAdv);

    cmdOk = named(new QPushButton(QStringLiteral("U redu"), this), "cmdOk");
    cmdExit = named(new QPushButton(QStringLiteral("Izlaz"), this), "cmdExit");
    cmdOk->setDefault(true);
    cmdOk->setFixedSize(73, 25);
    cmdExit->setFixedSize(73, 25);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addStretch();
    buttons->addWidget(cmdExit);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(loadFrame);
    layout->addWidget(modeFrame);
    layout->addWidget(advancedFrame);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(248);

    // The load choice does not apply to a new transformer.
    connect(obNewTrafo, &QRadioButton::toggled, this, [this](bool newTransformer) {
        obAmper->setEnabled(!newTransformer);
        obWat->setEnabled(!newTransformer);
    });
    connect(cmdOk, &QPushButton::clicked, this, &frmSettings::confirm);
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);

    loadControls();
}

QGroupBox *frmSettings::createFrame(int index)
{
    auto *frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame") + QString::number(index));
    return frame;
}

void frmSettings::loadControls()
{
    obAmper->setChecked(m_settings.KnownCurrent);
    obWat->setChecked(!m_settings.KnownCurrent);
    obNewTrafo->setChecked(m_settings.NewTransformer);
    obOldTrafo->setChecked(!m_settings.NewTransformer);
    obAmper->setEnabled(!m_settings.NewTransformer);
    obWat->setEnabled(!m_settings.NewTransformer);
    // A hand-edited value other than 0 still makes the advanced fields editable, so it
    // shows as checked.
    chkAdv->setChecked(m_settings.AdvancedMode != 0);
}

void frmSettings::confirm()
{
    m_settings.KnownCurrent = obAmper->isChecked();
    m_settings.NewTransformer = obNewTrafo->isChecked();
    m_settings.AdvancedMode = chkAdv->isChecked() ? 1 : 0;
    if (!SaveSettings(m_desktop.programFolder, m_settings)) {
        showMessage(m_desktop, this, MessageBoxAdapter::Icon::Exclamation, SaveFailedText);
    }
    accept();
}
