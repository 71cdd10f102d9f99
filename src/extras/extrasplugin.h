#pragma once
// The tarnwick-extras module's factory: the help, printing, the update center and the payment
// schedule behind the interfaces of app/extras.h, each wrapping its library's own class.

#include "app/extras.h"

#include <QObject>
#include <QPointer>

namespace tarnwick {

class PrintController;

class ExtrasPlugin : public QObject, public Extras {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TarnwickExtras_iid)
    Q_INTERFACES(tarnwick::Extras)
public:
    std::unique_ptr<HelpService> createHelp(const QStringList& folders, QObject* owner) override;
    std::unique_ptr<PrintService> createPrint(QWidget* window, ErrorReporter reporter,
                                              std::function<void(int topic)> help,
                                              const QString& webAddress) override;
    std::unique_ptr<UpdateCenter> createUpdateCenter(const InternetSettings& settings,
                                                     std::function<void()> beforeUpdate,
                                                     QObject* owner) override;
    std::unique_ptr<ScheduleOpener> createScheduleOpener() override;

private:
    // The schedule windows print through the program's print controller, the last one made.
    QPointer<PrintController> printController_;
    QString webAddress_;
};

} // namespace tarnwick
