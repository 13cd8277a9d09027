/*
 * Carries calls to a remote world as HTTP posts and turns each outcome into a WorldResponse. The
 * factory checks the address and refuses it with an error and a null result; it does not contact
 * the server. An unreachable server therefore shows up later, as the error of each call.
 */
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "services/client/transport.hpp"

namespace services {

namespace {

bool IsLoopback(const std::string& host) {
    return host == "localhost" || host == "::1" || host == "[::1]" || host.rfind("127.", 0) == 0;
}

class HttpTransport : public Transport {
  public:
    HttpTransport(const std::string& url, const std::string& ca_file) : client_(url) {
        client_.set_connection_timeout(5);
        client_.set_read_timeout(15);
        client_.set_write_timeout(15);
        // One connection is reused across calls instead of being set up for each.
        client_.set_keep_alive(true);
        client_.set_tcp_nodelay(true);
        if (!ca_file.empty()) client_.set_ca_cert_path(ca_file.c_str());
        client_.enable_server_certificate_verification(true);
    }

    WorldResponse Call(const std::string& method, const std::string& body,
                       const std::string& ticket) override {
        httplib::Headers headers;
        // Calls made before a login have no ticket and go out without the header.
        if (!ticket.empty()) headers.emplace("Authorization", "Bearer " + ticket);
        auto result = client_.Post("/api/" + method, headers, body, "application/json");
        // No HTTP answer came at all, for example after a refused connection or a timeout.
        if (!result) {
            return {
                {ErrorCode::kUnavailable, "cannot reach the server: " + httplib::to_string(result.error())},
                ""};
        }
        if (result->status == 200) return {{}, result->body};
        if (result->status == 413) return {{ErrorCode::kInvalidInput, "the request is too large"}, ""};
        // Parsed without exceptions: a body that is not JSON gives a discarded value, which fails
        // the object test below. A 502 with an HTML page thus ends as "the server answered 502".
        auto answer = nlohmann::json::parse(result->body, nullptr, false);
        if (answer.is_object() && answer.contains("code")) {
            return {{static_cast<ErrorCode>(answer.value("code", 2000)), answer.value("message", "")}, ""};
        }
        return {{ErrorCode::kUnavailable, "the server answered " + std::to_string(result->status)}, ""};
    }

  private:
    httplib::Client client_;
};

}  // namespace

std::unique_ptr<Transport> MakeHttpTransport(const std::string& url, const std::string& ca_file,
                                             Error* error) {
    auto scheme_end = url.find("://");
    std::string scheme = scheme_end == std::string::npos ? "" : url.substr(0, scheme_end);
    std::string rest = scheme_end == std::string::npos ? "" : url.substr(scheme_end + 3);
    std::string host = rest.substr(0, rest.find('/'));
    // An IPv6 host has colons of its own, so it is cut at the bracket: "[::1]:8443" gives "[::1]".
    // Other hosts are cut at the first colon: "localhost:8443" gives "localhost".
    if (host.rfind('[', 0) == 0) {
        host = host.substr(0, host.find(']') + 1);
    } else {
        host = host.substr(0, host.find(':'));
    }
    if (scheme != "https" && scheme != "http") {
        *error = {ErrorCode::kInvalidInput, "the server address must start with https://"};
        return nullptr;
    }
    if (scheme == "http" && !IsLoopback(host)) {
        *error = {ErrorCode::kInvalidInput,
                  "refusing plain http to a server that is not on this machine; use https"};
        return nullptr;
    }
    return std::make_unique<HttpTransport>(url, ca_file);
}

}  // namespace services
