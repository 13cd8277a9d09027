#pragma once
// What a service call reports when it does not succeed. Codes are stable: the game's screens compare them.
#include <string>

namespace services {

enum class ErrorCode : int {
    kNone = 0,
    kInvalidInput = 1000,       // a field is missing, too long or malformed; nothing was changed
    kAccountNotFound = 1001,    // no account for these credentials and none was to be created
    kNotAuthorized = 1003,      // no session, an expired one, or the data is someone else's
    kEmailNotAvailable = 1005,  // registration with an e-mail address already in use
    kNameNotAvailable = 1058,   // the display name or user name belongs to someone else
    kNotFound = 1100,           // the document or record does not exist
    kWrongEmailOrPassword = 1142,
    kTooManyAttempts = 1307,  // failed logins are being slowed; try again later
    kNoVerifier = 1400,       // games-service proof cannot be checked on this server
    kConflict = 1500,         // a transaction's reads changed under it (retried by the client)
    kUnavailable = 2000,      // no connection, a server error, or an injected fault
    kStorage = 2001,          // the database is corrupt, newer than this build, or cannot be opened
};

struct Error {
    ErrorCode code = ErrorCode::kNone;
    std::string message;

    int Code() const { return static_cast<int>(code); }
    // "code 1001: text", the form written to logs.
    std::string Report() const;
};

// The one text the registration screens compare against.
inline constexpr const char* kNameNotAvailableText = "The display name entered is not available.";

}  // namespace services
