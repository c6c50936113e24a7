#include "server/config/certificate_host.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>

namespace LocalServer {

std::optional<std::string> CertificateHost(const std::filesystem::path& certificateFile) {
    // The smart pointers close the file and free the certificate on each return; neither calls its
    // deleter on null, so a failed open or parse needs no cleanup.
    const std::unique_ptr<FILE, decltype(&std::fclose)> file(std::fopen(certificateFile.c_str(), "rb"), &std::fclose);
    if (!file) return std::nullopt;
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(PEM_read_X509(file.get(), nullptr, nullptr, nullptr),
                                                                  &X509_free);
    if (!certificate) return std::nullopt;
    // OpenSSL answers 1 for a match, 0 for none and a negative number for an error, so the test is
    // for exactly 1; an error counts as no match.
    if (X509_check_ip_asc(certificate.get(), "127.0.0.1", 0) == 1) return "127.0.0.1";
    if (X509_check_host(certificate.get(), "localhost", 0, 0, nullptr) == 1) return "localhost";
    return std::nullopt;
}

}  // namespace LocalServer
