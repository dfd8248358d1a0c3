/*
 * Picks the language catalogues for the window and turns the English texts of the game's logic
 * into that language. InstallTranslations keeps its translators in one static holder, and later
 * lookups go through QCoreApplication::translate, so they follow whatever is installed at that
 * moment. GameText looks for an exact entry in kGameTexts first, then for a pattern built from an
 * entry with placeholders, and calls itself for the captured values. A text that matches neither
 * comes back in English.
 */
#include "ui/translation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QTranslator>
#include <algorithm>
#include <cctype>
#include <memory>
#include <vector>

#include "ui/game_texts.h"

namespace orvan::ui {

namespace {

constexpr char kGameTextContext[] = "GameText";

// QCoreApplication keeps plain pointers to installed translators and does not own them, so they
// must live here while in use. Both are null for English; qt alone is null when Qt's catalogue was
// not found.
struct Installed {
    std::unique_ptr<QTranslator> qt;
    std::unique_ptr<QTranslator> orvan;
};
Installed& installed() {
    static Installed translators;
    return translators;
}

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A message pattern as a regular expression: each %n takes any text.
struct Pattern {
    const char* source;
    QRegularExpression expression;
};
// Built once, at the first call. The text between placeholders is escaped so that its punctuation
// is not read as regex syntax, and the anchors make the whole text match. Groups count from left
// to right, so an entry must number its placeholders in that order for GameText to put the values
// back in place.
const std::vector<Pattern>& Patterns() {
    static const std::vector<Pattern> patterns = [] {
        std::vector<Pattern> list;
        static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
        for (size_t i = 0; i < kGameTextCount; ++i) {
            const QString source = QString::fromUtf8(kGameTexts[i]);
            if (!source.contains(placeholder)) continue;
            QString expression;
            qsizetype from = 0;
            for (auto match = placeholder.globalMatch(source); match.hasNext();) {
                const auto m = match.next();
                expression +=
                    QRegularExpression::escape(source.mid(from, m.capturedStart() - from));
                // Lazy, so an earlier value ends as soon as the rest can match: "%1 of %2" on "a
                // of b of c" gives "a" and "b of c".
                expression += QStringLiteral("(.*?)");
                from = m.capturedEnd();
            }
            expression += QRegularExpression::escape(source.mid(from));
            list.push_back({kGameTexts[i],
                            QRegularExpression(QRegularExpression::anchoredPattern(expression))});
        }
        return list;
    }();
    return patterns;
}

// Returns the table's own pointer because translate() needs a null-terminated key, which a
// string_view does not promise.
const char* FixedText(std::string_view english) {
    for (size_t i = 0; i < kGameTextCount; ++i)
        if (english == kGameTexts[i]) return kGameTexts[i];
    return nullptr;
}

}  // namespace

QString InstallTranslations(const QLocale& locale) {
    Installed& current = installed();
    for (auto* translator : {current.qt.get(), current.orvan.get()})
        if (translator != nullptr) QCoreApplication::removeTranslator(translator);
    current = {};
    // The first language the desktop prefers that is English or has Orvan's
    // catalogue; Qt's dialogs follow the same one.
    for (QString language : locale.uiLanguages()) {
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        if (language == QLatin1String("C") || language.startsWith(QLatin1String("en"))) break;
        auto orvan = std::make_unique<QTranslator>();
        // load() also tries shorter names, so "orvan_de_AT" can find "orvan_de"; the name returned
        // below is that of the file really found.
        if (!orvan->load(QStringLiteral("orvan_") + language, QStringLiteral(":/i18n"))) continue;
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(QStringLiteral("qtbase_") + language,
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt.get());
            current.qt = std::move(qt);
        }
        // Installed after Qt's because the translator installed last is searched first.
        QCoreApplication::installTranslator(orvan.get());
        current.orvan = std::move(orvan);
        return QFileInfo(current.orvan->filePath()).completeBaseName();
    }
    return {};
}

QString GameText(std::string_view english) {
    // Counts and blanks, the most frequent captions, are no texts to translate.
    if (std::none_of(english.begin(), english.end(),
                     [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
        return FromUtf8(english);
    if (const char* fixed = FixedText(english))
        return QCoreApplication::translate(kGameTextContext, fixed);
    const QString text = FromUtf8(english);
    for (const Pattern& pattern : Patterns()) {
        const QRegularExpressionMatch match = pattern.expression.match(text);
        if (!match.hasMatch()) continue;
        const QString translated = QCoreApplication::translate(kGameTextContext, pattern.source);
        // No translation for this pattern: the original text already holds its values, so it is
        // returned whole and no later pattern is tried.
        if (translated == QLatin1String(pattern.source)) return text;
        QString result = translated;
        // The values in one pass, so that a value holding "%2" stays as it is.
        QStringList values;
        for (int i = 1; i <= match.lastCapturedIndex(); ++i)
            values << GameText(match.captured(i).toStdString());
        // arg() with several values fills them in together. A pattern may hold one to three
        // placeholders.
        switch (values.size()) {
            case 1: return result.arg(values[0]);
            case 2: return result.arg(values[0], values[1]);
            default: return result.arg(values[0], values[1], values[2]);
        }
    }
    return text;
}

bool IsGameText(std::string_view english) {
    if (FixedText(english) != nullptr) return true;
    const QString text = FromUtf8(english);
    for (const Pattern& pattern : Patterns())
        if (pattern.expression.match(text).hasMatch()) return true;
    return false;
}

QString SquareNameText(std::string_view english) {
    const QString separator = QStringLiteral(", ");
    QStringList parts = FromUtf8(english).split(separator);
    for (qsizetype i = 1; i < parts.size(); ++i) parts[i] = GameText(parts[i].toStdString());
    return parts.join(separator);
}

}  // namespace orvan::ui
