/*
 * Maps a failed answer's status, error type and message to a localised text key, then shows that
 * text in a popup. Classify makes the decision without side effects; ErrorChecker acts on it by
 * starting a token refresh where asked and raising the message on the root's screen requests. An
 * answer Classify has no text for passes silently.
 */
#include "game/platform/rules/BackendReturnObjectExtention.h"

#include "engine/base/BigInteger.h"
#include "game/framework/UISystem.h"
#include "game/platform/rules/BackendLogin.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/ScreenRequests.h"

namespace {

bool Has(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// Gives 0 for a status that is no number. The limit of nine characters keeps std::stoi in range,
// as 999999999 still fits an int.
int StatusOf(const std::string& text) {
    eng::BigInteger value;
    if (text.empty() || text.size() > 9 || !eng::BigInteger::TryParse(text, value)) {
        return 0;
    }
    return std::stoi(text);
}

} // namespace

BackendReturnObjectExtention::ErrorText BackendReturnObjectExtention::Classify(const sdk::BackEndResult& r) {
    const int status = StatusOf(r.statusCode);
    ErrorText out;
    // An unreadable status arrives as 0 and so ends here too, without a popup.
    if (status < 300) {
        return out;
    }
    auto key = [&out](const char* k) {
        out.show = true;
        out.key = k;
    };
    auto undefined = [&out] {
        out.show = true;
        out.key = "str_backend_nondefined";
        out.undefined = true;
    };
    switch (status) {
    case 400:
        if (Has(r.errorType, "HttpRequestException")) {
            key("str_bakcend_400_HttpRequestException");
        } else if (Has(r.errorType, "UndefinedParameterException")) {
            key("str_backend_400_UndefinedParameterException");
        } else {
            undefined();
        }
        break;
    case 401:
        // Order matters: maintenance is tested before the bad token, so an answer matching both
        // shows the maintenance text and starts no refresh.
        if (r.IsMaintenanceError() || Has(r.message, "maintenance")) {
            key("str_bakcend_401_Maintenance");
        } else if (r.IsBadAccessTokenError()) {
            key("str_bakcend_401_BadAccessToken");
            out.refreshToken = true;
        } else if (Has(r.message, "client_date")) {
            key("str_backend_401_ClientDate");
        } else {
            undefined();
        }
        break;
    case 403:
        if (r.IsTooManyRequestError()) {
            key("str_backend_403_ToManyRequest");
        } else if (Has(r.message, "blocked device")) {
            key("str_backend_403_Blocked");
        } else {
            undefined();
        }
        break;
    case 408:
        key("str_backend_408_TimeOut");
        break;
    case 424:
        undefined();
        break;
    case 429:
        key("str_backend_429_Exceeded");
        break;
    case 500:
    case 502:
    case 503:
        // These statuses get a text just when the SDK also calls them a server error; otherwise no
        // popup opens.
        if (r.IsServerError()) {
            key("str_backend_ServerError");
        }
        break;
    // Other statuses stay silent. A caller that wants a message for one raises it itself, as
    // BackendPost does for 404.
    default:
        break;
    }
    return out;
}

void BackendReturnObjectExtention::ErrorChecker(const sdk::BackEndResult& result) {
    const ErrorText error = Classify(result);
    if (!error.show) {
        return;
    }
    // Done before the root check, so the token is refreshed even when no popup can be shown. The
    // action is empty because nobody waits for the outcome.
    if (error.refreshToken) {
        if (BackendLogin* login = BackendLogin::Instance()) {
            login->AsyncRefreshTheBackendToken({});
        }
    }
    std::string message = ProjectUtility::GetLocal(error.key);
    // Status "424" with message "failed" adds "424 failed" directly after the localised text.
    if (error.undefined) {
        message += result.statusCode + " " + result.message;
    }
    // A server answer may come before the root is up or after it is gone: then there is no one to tell.
    GameRoot* root = GameRoot::Instance();
    if (root == nullptr) {
        return;
    }
    root->ScreenRequests().Raise(
        MessageRequest{ProjectUtility::GetLocal("str_error_title"), message, {}, "str_confirm", true});
}
