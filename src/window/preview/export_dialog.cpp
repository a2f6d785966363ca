#include "window/preview/export_dialog.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

#include "window/window_look.h"

namespace cadrelle {

std::optional<ExportChoices> chooseExportChoices(QWidget* parent, ExportKind kind, const ExportChoices& start)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("ExportChoices"));
    dialog.setWindowTitle(kind == ExportKind::Gif ? QStringLiteral("Export as GIF")
                                                  : QStringLiteral("Export as PNG strip"));
    auto* zoom = accessiblyNamed(new QComboBox(&dialog), QStringLiteral("Zoom"));
    for (int times = 1; times <= MaxExportZoom; ++times)
        zoom->addItem(QString::number(times) + u'x', times);
    zoom->setCurrentIndex(start.zoom - 1);
    auto* ground = accessiblyNamed(new QComboBox(&dialog), QStringLiteral("Background"));
    ground->addItem(QStringLiteral("transparent"), static_cast<int>(Ground::Transparent));
    ground->addItem(QStringLiteral("light"), static_cast<int>(Ground::Light));
    ground->addItem(QStringLiteral("dark"), static_cast<int>(Ground::Dark));
    ground->setCurrentIndex(ground->findData(static_cast<int>(start.ground)));
    auto* loop = accessiblyNamed(new QComboBox(&dialog), QStringLiteral("Loop"));
    loop->addItem(QStringLiteral("forever"), true);
    loop->addItem(QStringLiteral("once"), false);
    loop->setCurrentIndex(start.loopForever ? 0 : 1);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Zoom"), zoom);
    form->addRow(QStringLiteral("&Background"), ground);
    // A strip of pictures does not play.
    if (kind == ExportKind::Gif)
        form->addRow(QStringLiteral("&Loop"), loop);
    else
        loop->hide();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* column = new QVBoxLayout(&dialog);
    column->addLayout(form);
    column->addWidget(buttons);

    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return ExportChoices{zoom->currentData().toInt(), static_cast<Ground>(ground->currentData().toInt()),
                         loop->currentData().toBool()};
}

} // namespace cadrelle
