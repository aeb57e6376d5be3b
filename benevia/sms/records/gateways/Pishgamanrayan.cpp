#include "sms/records/gateways/Pishgamanrayan.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <map>

using namespace gateway;

namespace {

constexpr int firstRefusalCode = 3;

/// Empty for a code that the provider has not explained.
QString reasonFor(int statusCode)
{
    static const std::map<int, const char*> reasons{
        {4, "تعداد گیرندگان با تعداد پیامک همخوانی ندارد"},
        {5, "\tمتن پیامک دارای کلمه(کلمات) فیلتر شده است"},
        {6, "\tمجاز به ارسال لینک در متن پیام نمی باشید"},
        {7, "\tلیست گیرندگان خالی است"},
        {8, "\tسازمان پیدا نشد یا غیر فعال است "},
        {9, "\tسازمان غیر فعال است"},
        {10, "\tسازمان منقضی شده است"},
        {11, "\tسازمان جاری یا یکی از سازمان های پدر غیرفعال است"},
        {12, "\tزمان ارسال خارج از بازه مجاز سازمان می باشد"},
        {13, "\tارسال کاربر غیر فعال است"},
        {14, "\tکاربر منقضی شده است"},
        {15, "\tاطلاعات کاربر پیدا نشد یا احراز هویت انجام نشده یا ارسال کاربر یا کاربر غیر فعال است"},
        {16, "\tسازمان والد منقضی شده است"},
        {17, "\tشماره فرستنده معتبر یا فعال نیست، یا قابلیت ارسال از شما گرفته شده است "},
        {18, "\tشماره فرستنده غیرفعال است"},
        {19, "\tشماره فرستنده منقضی شده است"},
        {20, "\tسرویس ارسال در دسترس نمی باشد"},
        {21, "\tخطا در ثبت در صف ارسال"},
        {22, "\tلیست گیرندگان با توجه به لیست سیاه خالی است"},
        {23, "\tتعداد گیرندگان با توجه با بخش های پیامک بیشتر از 100 است"},
        {24, "\tمتن پیامک خالی است"},
        {25, "\tناموفق "},
        {26, "\tتعداد گیرندگان بیشتر از 100 است"},
        {27, "\tخطا در ثبت در صف"},
        {33, "\tتوکن خالی است"},
        {34, "\tتوکن پیدا نشد یا اشتباه است یا تایید نیست"},
        {35, "\tآی پی نامعتبر است"},
        {36, "\tخطا در حذف بلک لیست ها "},
        {38, "\tخطا در چک کردن استثناء ها"},
        {39, "\tخطا در دریافت اطلاعات توکن"},
    };
    const auto reason = reasons.find(statusCode);
    return reason == reasons.end() ? "" : reason->second;
}

} // namespace

std::vector<SmsReference> Tpishgamanrayan::sendSms_OneToMany(const QString& matn, const QStringList& girandeh)
{
    return send({matn}, sameTextTo(girandeh, matn));
}

std::vector<SmsReference> Tpishgamanrayan::sendSms_ManyToMany(const std::vector<OutgoingSms>& messages)
{
    QStringList texts;
    for (const OutgoingSms& message : deliverable(messages))
        texts << message.Matn;
    return send(texts, messages);
}

QString Tpishgamanrayan::getStatus(const QString&)
{
    return "0"; // The provider does not report deliveries.
}

QString Tpishgamanrayan::getCredit()
{
    try {
        return textOf(call("/Messages/GetCredit")["credit"]);
    } catch (const Refusal&) {
        return {};
    }
}

std::vector<SmsReference> Tpishgamanrayan::send(const QStringList& texts,
                                                const std::vector<OutgoingSms>& messages) const
{
    QStringList recipients;
    for (const OutgoingSms& message : deliverable(messages))
        recipients << message.Girandeh;
    const QJsonValue record =
        call("/Messages/Send", Json::object({{"senderNumber", QString::number(line().SmsLineNumber)},
                                             {"messageBodies", texts},
                                             {"recipientNumbers", recipients}}));
    return dealOut(QStringList(recipients.size(), textOf(record["messageId"])), messages);
}

QJsonValue Tpishgamanrayan::call(const QString& path, const std::optional<Json>& body) const
{
    if (line().SmsLineUser.contains(QRegularExpression("[\\r\\n]")))
        throw Failure("توکن خط درست وارد نشده است.");
    http::Request outgoing = request(ini::PishgamRayanAddress, path, body);
    outgoing.headers.emplace_back("Authorization", line().SmsLineUser.toUtf8());

    QJsonValue record = answerTo(outgoing);
    if (record.isArray()) {
        if (record.toArray().size() != 1)
            throw unreadableAnswer();
        record = record.toArray().first();
    }
    bool isNumber = false;
    const int statusCode = textOf(record["statusCode"]).toInt(&isNumber);
    if (!isNumber)
        throw unreadableAnswer();
    if (statusCode >= firstRefusalCode)
        throw Refusal(reasonFor(statusCode));
    return record;
}
