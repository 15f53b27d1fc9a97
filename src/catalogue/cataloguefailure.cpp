/*
 * Words a caught exception as a CatalogueError for the user, its flag telling whether the
 * catalogue's state is in doubt.
 */
#include "catalogue/cataloguefailure.h"

#include <QString>
#include <system_error>

namespace vantrak {

namespace {

std::u16string failureText(std::u16string_view action, const std::exception& failure)
{
    // The system's own wording of the error, in the user's language when it has one.
    const auto* systemError = dynamic_cast<const std::system_error*>(&failure);
    // A system error gives only its code's message, without the context what() may add; other
    // exceptions have nothing but what().
    const std::string reason = systemError ? systemError->code().message() : failure.what();
    std::u16string message = u"Vantrak could not ";
    message += action;
    message += u" the catalogue \"";
    message += QString::fromLatin1(
        kCatalogueFileName.data(), static_cast<qsizetype>(kCatalogueFileName.size()))
                   .toStdU16String();
    message += u"\" (";
    // The reason is in the locale's 8-bit encoding, unlike the file name, so it is decoded
    // differently.
    message += QString::fromLocal8Bit(reason.data(), static_cast<qsizetype>(reason.size()))
                   .toStdU16String();
    message += u")";
    return message;
}

} // namespace

CatalogueError CatalogueFailure(std::u16string_view action, const std::exception& failure)
{
    // Only for failures known to precede the replacement: ConvertVersion1Catalogue therefore
    // catches ReplaceOutcomeUnknown before the general exception.
    return { failureText(action, failure) + u". Nothing was changed.", false };
}

CatalogueError UncertainCatalogueFailure(std::u16string_view action, const std::exception& failure)
{
    return { failureText(action, failure) + u". It is not known whether the catalogue was changed.",
        true };
}

} // namespace vantrak
