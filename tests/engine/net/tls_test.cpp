// https is verified: a server whose certificate nobody vouches for gets no request through.
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <thread>

#include "engine/net/http.h"
#include "net_fixture.h"

namespace engine {
namespace {

/// A key and a certificate for 127.0.0.1 that signs itself, as PEM files in a temporary folder.
struct SelfSigned {
  // The process id in both names keeps test processes that run at the same time from overwriting
  // each other's files.
  SelfSigned() {
    const std::filesystem::path dir = std::filesystem::temp_directory_path();
    cert = (dir / ("shellbay-tls-" + std::to_string(::getpid()) + ".crt")).string();
    key = (dir / ("shellbay-tls-" + std::to_string(::getpid()) + ".key")).string();
    EVP_PKEY* pkey = EVP_RSA_gen(2048);
    X509* x509 = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
    // Valid from now for 3600 seconds, so the dates give the client no reason to refuse it.
    X509_gmtime_adj(X509_getm_notBefore(x509), 0);
    X509_gmtime_adj(X509_getm_notAfter(x509), 3600);
    X509_set_pubkey(x509, pkey);
    X509_NAME* name = X509_get_subject_name(x509);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // The issuer is the subject's own name, so no authority stands behind the certificate. This
    // has to precede the signing, since the signature covers the names, the dates and the key.
    X509_set_issuer_name(x509, name);
    X509_sign(x509, pkey, EVP_sha256());
    std::FILE* out = std::fopen(cert.c_str(), "wb");
    PEM_write_X509(out, x509);
    // Closing flushes the PEM text, which the server later reads back by path.
    std::fclose(out);
    out = std::fopen(key.c_str(), "wb");
    PEM_write_PrivateKey(out, pkey, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(out);
    X509_free(x509);
    EVP_PKEY_free(pkey);
  }
  ~SelfSigned() {
    std::filesystem::remove(cert);
    std::filesystem::remove(key);
  }
  std::string cert;
  std::string key;
};

TEST(Tls, ACertificateThatNobodyVouchesForIsRefused) {
  testing::EnsureQtApp();
  // Declared before the server, so the files exist when it loads them and go only after it is
  // destroyed.
  const SelfSigned identity;
  httplib::SSLServer server(identity.cert.c_str(), identity.key.c_str());
  // Atomic because the handler runs on the server's threads while the test reads the count on its
  // own.
  std::atomic<int> hits = 0;
  server.Get("/echo", [&](const httplib::Request&, httplib::Response& response) {
    ++hits;
    response.set_content("secret", "text/plain");
  });
  server.set_keep_alive_max_count(1);
  // Binding here, before the thread starts, makes the port known in time for the URL; the thread
  // then only accepts connections.
  const int port = server.bind_to_any_port("127.0.0.1");
  std::thread thread([&] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

  HttpCall call = SendHttp({.url = "https://127.0.0.1:" + std::to_string(port) + "/echo"});
  EXPECT_TRUE(testing::FramesUntil([&] { return call.Done(); }, 8000));
  // Status 0 means that no HTTP answer came. That alone would also fit a dead port, so the error
  // must name the certificate.
  EXPECT_EQ(call.Response().status, 0);
  EXPECT_EQ(call.Response().body, "");
  EXPECT_NE(call.Response().error.find("certificate"), std::string::npos) << call.Response().error;
  EXPECT_EQ(hits, 0) << "the request never reached the handler";
  // Stopping makes the listening call return; without it the join would wait forever.
  server.stop();
  thread.join();
}

}  // namespace
}  // namespace engine
