#include "app/worksheet_pdf.h"

#include "app/page_flow.h"
#include "app/worksheet_pages.h"
#include "media/figure_media.h"
#include "media/whole_file.h"

#include <QBuffer>
#include <QHashSeed>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

namespace orvik {

namespace {

constexpr double margin_mm = 15;
constexpr int dots_per_inch = 1200;
// A date made from the seed falls within ten years from 2020.
constexpr qint64 first_date = 1577836800; // 2020-01-01 00:00 UTC
constexpr std::uint64_t days_in_ten_years = 3653;
constexpr qint64 seconds_a_day = 86400;

void set_up(QPdfWriter& writer, const ClassTest& test)
{
    writer.setResolution(dots_per_inch);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(margin_mm, margin_mm, margin_mm, margin_mm), QPageLayout::Millimeter));
    writer.setTitle(QString::fromStdString(test.title));
    writer.setCreator("Orvik");
}

bool draw_test(QPdfWriter& writer, const ClassTest& test, const WorksheetProgress& progress)
{
    VectorPainter painter(writer);
    if (!painter.active())
        return false;
    PageFlow flow(writer, painter.painter());
    int done = 0;
    int total = 0;
    for (const TestVersion& version : test.versions)
        total += 2 * static_cast<int>(version.exercises.size());
    const auto one_more = [&] {
        if (progress)
            progress(++done, total);
    };
    for (const TestVersion& version : test.versions)
        if (!draw_student_pages(flow, test, version, one_more))
            return false;
    for (const TestVersion& version : test.versions)
        if (!draw_key_pages(flow, painter, test, version, one_more))
            return false;
    return painter.end();
}

// The writer dates the file when it is written: that date is put in place of its own, in as many
// digits, so nothing else in the file moves.
void put_date(QByteArray& pdf, const QDateTime& date)
{
    const QByteArray key = "/CreationDate (D:";
    const qsizetype at = pdf.indexOf(key);
    if (at < 0)
        return;
    const QByteArray digits = date.toUTC().toString("yyyyMMddhhmmss").toLatin1();
    pdf.replace(at + key.size(), digits.size(), digits);
}

} // namespace

double worksheet_text_points()
{
    constexpr double points_per_inch = 72, millimetres_per_inch = 25.4;
    return QPageSize(QPageSize::A4).size(QPageSize::Point).width() -
           2 * margin_mm / millimetres_per_inch * points_per_inch;
}

QDateTime worksheet_date(std::uint64_t seed)
{
    bool number = false;
    const qint64 given = qEnvironmentVariable("SOURCE_DATE_EPOCH").toLongLong(&number);
    if (number && given >= 0)
        return QDateTime::fromSecsSinceEpoch(given, Qt::UTC);
    const auto day = static_cast<qint64>(seed % days_in_ten_years);
    return QDateTime::fromSecsSinceEpoch(first_date + day * seconds_a_day, Qt::UTC);
}

Outcome<QByteArray> worksheet_pdf(const ClassTest& test, const WorksheetProgress& progress)
{
    // The writer keeps its fonts in hash tables and writes them in their order: with the process's
    // random hash seed, two runs would write the same pages in different bytes.
    QHashSeed::setDeterministicGlobalSeed();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    bool drawn = false;
    {
        QPdfWriter writer(&buffer);
        set_up(writer, test);
        drawn = draw_test(writer, test, progress);
    }
    if (!drawn)
        return Failure{"the PDF pages could not be drawn"};
    put_date(bytes, worksheet_date(test.seed));
    return bytes;
}

Outcome<> write_worksheet_pdf(const QString& path, const ClassTest& test, const WorksheetProgress& progress)
{
    return write_whole_file(path, worksheet_pdf(test, progress));
}

} // namespace orvik
