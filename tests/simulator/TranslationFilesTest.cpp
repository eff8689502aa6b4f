// The .ts sources: every translation keeps what the program fills in or
// reads out of its text: the %1/%n place-holders, the rich-text tags and
// entities, one accelerator where the English has one, and the blanks and
// line breaks at either end.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include "simulator/Language.h"

namespace {

// Parses each translation file into a list of messages and checks them two ways. The first test
// compares source and translation text by pulling out the parts that must survive, such as
// place-holders and tags, with regular expressions. The second installs each file's language and
// asks the running program for the same texts. Both go through ReadTs, which also reports the
// language the file declares, so that has to be read before the language is used.
struct TMessage {
    QString context, source;
    QStringList translations; // one, or the plural forms
    bool finished = true;
};

// Reads the file as a stream of elements and keeps the message being built in m. A context's name
// comes before its messages, so the last name read belongs to each message that follows. The
// language goes out through the reference and stays as it was if there is no TS element.
std::vector<TMessage> ReadTs(const QString& path, QString& language)
{
    std::vector<TMessage> messages;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    QString context;
    TMessage m;
    bool plural = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            // A message is stored at its closing tag, when its source and translations have been
            // read.
            if (xml.isEndElement() && xml.name() == QLatin1String("message"))
                messages.push_back(m);
            continue;
        }
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            language = xml.attributes().value("language").toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Starting afresh keeps the translations of the previous message from piling up in
            // this one.
            m = TMessage{context, {}, {}, true};
            plural = xml.attributes().value("numerus") == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            m.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            // A type attribute of whatever value makes the message unfinished; a finished one
            // carries none.
            m.finished = xml.attributes().value("type").isEmpty();
            if (!plural) // plural forms follow as numerusform elements
                m.translations << xml.readElementText();
        } else if (name == QLatin1String("numerusform")) {
            m.translations << xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

// Sorting makes the comparison blind to order: "%2 of %1" still matches "%1 of %2", but a missing
// or doubled place-holder shows.
QStringList Sorted(QStringList list)
{
    list.sort();
    return list;
}

QStringList Matches(const QString& text, const QRegularExpression& re)
{
    QStringList found;
    for (auto it = re.globalMatch(text); it.hasNext();)
        found << it.next().captured(0);
    return found;
}

// The digits are taken greedily, so "%12" is one place-holder and not "%1" with a 2 behind it.
const QRegularExpression PlaceHolders(QStringLiteral("%(\\d+|n)"));
const QRegularExpression Markup(QStringLiteral("</?[a-z]+[^>]*>|&[a-z]+;"));
// An accelerator: '&' before anything but a blank, another '&' or an entity.
const QRegularExpression Accelerator(QStringLiteral("&(?![a-z]+;|&|\\s)"));

// The bar keeps the two ends apart: "Open" gives "|" and " Open" gives " |", so a blank lost at
// the front is noticed.
QString Ends(const QString& text)
{
    static const QRegularExpression ends(QStringLiteral("^\\s*|\\s*$"));
    return Matches(text, ends).join(QLatin1Char('|'));
}

TEST(TranslationFiles, EachKeepsThePlaceHoldersMarkupAcceleratorsAndEnds)
{
    const QDir dir(QStringLiteral(QUORBEL_SOURCE_DIR "/translations"));
    const QStringList files = dir.entryList({"vantle_*.ts"}, QDir::Files, QDir::Name);
    // The exact list also guards the loop below, which would pass without checking anything if no
    // file were found.
    EXPECT_EQ(files, QStringList({"vantle_de.ts", "vantle_es.ts", "vantle_fr.ts", "vantle_pt_BR.ts",
                                  "vantle_zh_CN.ts"}));
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        QString language;
        const std::vector<TMessage> messages = ReadTs(dir.filePath(name), language);
        EXPECT_EQ("vantle_" + language + ".ts", name);
        EXPECT_FALSE(messages.empty());
        for (const TMessage& m : messages) {
            if (!m.finished)
                continue; // translations/check.sh reports those
            SCOPED_TRACE((m.context + ": " + m.source).toStdString());
            // Whether a message needs plural forms is judged by %n in its source, not by the
            // file's numerus attribute.
            const bool plural = m.source.contains(QLatin1String("%n"));
            for (const QString& t : m.translations) {
                EXPECT_EQ(Sorted(Matches(t, PlaceHolders)), Sorted(Matches(m.source, PlaceHolders)))
                    << t.toStdString();
                EXPECT_EQ(Sorted(Matches(t, Markup)), Sorted(Matches(m.source, Markup)))
                    << t.toStdString();
                // Only the number of accelerators is compared, because a translation may put its
                // '&' before another letter.
                EXPECT_EQ(Matches(t, Accelerator).size(), Matches(m.source, Accelerator).size())
                    << t.toStdString();
                if (language != QLatin1String("zh_CN")) { // CJK punctuation needs no blanks
                    EXPECT_EQ(Ends(t), Ends(m.source)) << t.toStdString();
                }
            }
            // Plural forms: one in Chinese, two in the other four languages.
            const qsizetype forms = !plural ? 1 : language == QLatin1String("zh_CN") ? 1 : 2;
            EXPECT_EQ(m.translations.size(), forms);
        }
    }
}

TEST(TranslationFiles, TheProgramCarriesEveryTranslationOfTheSources)
{
    const QDir dir(QStringLiteral(QUORBEL_SOURCE_DIR "/translations"));
    for (const QString& name : dir.entryList({"vantle_*.ts"}, QDir::Files, QDir::Name)) {
        SCOPED_TRACE(name.toStdString());
        QString language;
        const std::vector<TMessage> messages = ReadTs(dir.filePath(name), language);
        // ReadTs has just filled in the language, so this has to come after it.
        Language::Install(language);
        EXPECT_EQ(Language::Installed(), language);
        for (const TMessage& m : messages) {
            // Messages with %n are looked up by a count, which this call does not give. The size
            // test alone would let the Chinese ones through, as they have a single form.
            if (!m.finished || m.translations.size() != 1 || m.source.contains("%n"))
                continue;
            EXPECT_EQ(QCoreApplication::translate(m.context.toUtf8(), m.source.toUtf8()),
                      m.translations.first())
                << (m.context + ": " + m.source).toStdString();
        }
    }
    // Puts English back, so that the last file's language does not stay in force for later tests.
    Language::Install("en");
}

} // namespace
