/*
 * Checks that an HTTPS request is refused when the server's certificate was signed by no known
 * authority. The test writes a fresh certificate and key to temporary files, serves them from an
 * httplib SSL server on its own thread, and pumps Http::Poll until the request ends. The server is
 * stopped and the files are removed before the results are judged.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include <unistd.h>

#include "engine/net/http.h"

namespace {

// Writes a certificate that no authority signed, for 127.0.0.1, with its key.
bool WriteSelfSignedCertificate(const std::string& cert_path, const std::string& key_path) {
    constexpr long kValidSeconds = 3600;
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from now for one hour and issued for the address the test connects to, so neither date
    // nor name gives a reason for refusal, only the missing authority.
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert), kValidSeconds);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same name, which makes the certificate self-issued. The fields
    // must be set before X509_sign, since the signature covers them.
    X509_set_issuer_name(cert, name);
    // X509_sign returns the length of the signature, or 0 on failure, hence the comparison.
    bool ok = X509_sign(cert, key, EVP_sha256()) > 0;
    FILE* cert_file = std::fopen(cert_path.c_str(), "w");
    FILE* key_file = std::fopen(key_path.c_str(), "w");
    ok = ok && cert_file && key_file && PEM_write_X509(cert_file, cert) &&
         PEM_write_PrivateKey(key_file, key, nullptr, nullptr, 0, nullptr, nullptr);
    if (cert_file) std::fclose(cert_file);
    if (key_file) std::fclose(key_file);
    X509_free(cert);
    EVP_PKEY_free(key);
    return ok;
}

TEST(Http, CertificateThatNoAuthoritySignedIsRefused) {
    const std::string cert = ::testing::TempDir() + "http_tls_cert_" + std::to_string(::getpid()) + ".pem";
    const std::string key = ::testing::TempDir() + "http_tls_key_" + std::to_string(::getpid()) + ".pem";
    ASSERT_TRUE(WriteSelfSignedCertificate(cert, key));
    httplib::SSLServer server(cert.c_str(), key.c_str());
    ASSERT_TRUE(server.is_valid());
    server.set_keep_alive_max_count(1);
    server.Get("/secret", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("should not arrive", "text/plain");
    });
    // Binding before the thread starts makes the port known for the URL, and an early connection
    // waits in the socket's queue.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&server] { server.listen_after_bind(); });

    engine::HttpRequest request;
    request.url = "https://127.0.0.1:" + std::to_string(port) + "/secret";
    // Shorter than the loop's bound of 10 s, so a stalled handshake can still end as a completion.
    request.timeout_seconds = 5;
    struct Seen {
        int calls = 0;
        engine::HttpResponse response;
    } seen;
    Seen* target = &seen;
    engine::Http::Send(request, engine::Http::Completion::Free([target](const engine::HttpResponse& response) {
                           ++target->calls;
                           target->response = response;
                       }));
    auto begin = std::chrono::steady_clock::now();
    while (engine::Http::Running() > 0 && std::chrono::steady_clock::now() - begin < std::chrono::seconds(10)) {
        engine::Http::Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Comes before the assertions because a failed ASSERT returns from the test, and destroying a
    // thread that was not joined ends the whole process.
    server.stop();
    thread.join();
    std::remove(cert.c_str());
    std::remove(key.c_str());

    ASSERT_EQ(seen.calls, 1);
    EXPECT_TRUE(seen.response.network_error);
    EXPECT_EQ(seen.response.body, "");
    // The text must name the certificate; otherwise a refused connection or a timeout would pass
    // as well.
    EXPECT_NE(seen.response.error.find("certificate"), std::string::npos) << seen.response.error;
}

} // namespace
