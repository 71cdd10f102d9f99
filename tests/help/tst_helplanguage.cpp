// SPDX-License-Identifier: GPL-3.0-or-later
// The help in the user's language: which collection the client picks for a list of UI
// languages, and the German collection the build generates, page for page the English one.

#include "help/helpclient.h"
#include "help/helptopics.h"
#include "help/helpwindow.h"

#include <QFile>
#include <QHelpEngineCore>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace tarnwick;

namespace {

// The pages of a help project's contents, in order.
QStringList contentsPages(const QString& project) {
    QFile file(project);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList pages;
    QXmlStreamReader xml(&file);
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (xml.isStartElement() && xml.name() == QLatin1String("section"))
            pages << xml.attributes().value(QLatin1String("ref")).toString();
        else if (!xml.isStartElement())
            xml.readNext();
    }
    return pages;
}

} // namespace

class TestHelpLanguage : public QObject {
    Q_OBJECT

private slots:
    void collectionForLanguages_data() {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<bool>("withGerman");
        QTest::addColumn<QString>("expected");
        QTest::newRow("German") << QStringList{"de-DE", "de"} << true << "tarnwk_de.qhc";
        QTest::newRow("Austrian German") << QStringList{"de-AT"} << true << "tarnwk_de.qhc";
        QTest::newRow("French, then German")
            << QStringList{"fr-FR", "fr", "de"} << true << "tarnwk_de.qhc";
        QTest::newRow("English before German")
            << QStringList{"en-GB", "de"} << true << "tarnwk.qhc";
        QTest::newRow("C locale") << QStringList{"C"} << true << "tarnwk.qhc";
        QTest::newRow("no languages") << QStringList{} << true << "tarnwk.qhc";
        QTest::newRow("German, no German collection")
            << QStringList{"de-DE"} << false << "tarnwk.qhc";
    }
    void collectionForLanguages() {
        QFETCH(QStringList, languages);
        QFETCH(bool, withGerman);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        QStringList files{QStringLiteral("tarnwk.qhc")};
        if (withGerman)
            files << QStringLiteral("tarnwk_de.qhc");
        for (const QString& name : files) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QCOMPARE(HelpClient::collectionFor(dir.path(), languages), dir.filePath(expected));
    }

    // The German collection has every page of the English contents, in German, and every link
    // in it leads to a page of the collection.
    void germanCollectionHasEveryTopic() {
        const QStringList english =
            contentsPages(QStringLiteral(TARNWICK_HELP_SOURCE_DIR "/tarnwk.qhp"));
        QVERIFY(english.size() >= 14);
        QCOMPARE(contentsPages(QStringLiteral(TARNWICK_HELP_SOURCE_DIR "/de/tarnwk_de.qhp")),
                 english);
        QHelpEngineCore engine(QStringLiteral(TARNWICK_HELP_DIR "/tarnwk_de.qhc"));
        engine.setReadOnly(true);
        QVERIFY(engine.setupData());
        const QRegularExpression link(QStringLiteral("href=\"([^\"]+)\""));
        for (const QString& name : english) {
            const QUrl topic = help::topicUrl(name);
            const QString html = QString::fromUtf8(engine.fileData(topic));
            QVERIFY2(html.contains(QLatin1String("<html lang=\"de\">")), qPrintable(name));
            QVERIFY2(html.contains(QLatin1String("<h1>")), qPrintable(name));
            for (auto match = link.globalMatch(html); match.hasNext();) {
                const QUrl target = topic.resolved(QUrl(match.next().captured(1)));
                QVERIFY2(!engine.fileData(target).isEmpty(),
                         qPrintable(name + " -> " + target.toString()));
            }
        }
        QVERIFY(QString::fromUtf8(engine.fileData(help::contentsTopic()))
                    .contains(QLatin1String("<h1>Tarnwick-Hilfe</h1>")));
    }
};

QTEST_MAIN(TestHelpLanguage)
#include "tst_helplanguage.moc"
