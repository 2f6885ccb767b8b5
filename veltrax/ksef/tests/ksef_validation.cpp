/*
 * Writes the document to a scratch folder, runs xmllint on it in a child process and returns what
 * that printed, or an empty string when it exited with 0.
 */
#include "veltrax/ksef/tests/ksef_validation.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/scratch_files.h"
#include "tests/support/tmux_session.h"

std::string SchemaErrors(const std::string& xml) {
  const std::string dir = ScratchDir("ksef-validate");
  const std::string file = dir + "/invoice.xml";
  const std::string log = dir + "/xmllint.log";
  WriteFileBytes(file, xml);
  const std::string schema = std::string(KSEF_SCHEMA_DIR) + "/schemat_FA(3)_v1-0E.xsd";
  const std::string catalog = std::string("XML_CATALOG_FILES=") + KSEF_SCHEMA_DIR + "/catalog.xml";
  const pid_t pid = fork();
  if (pid == 0) {
    const int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(fd, 1);
    dup2(fd, 2);
    putenv(const_cast<char*>(catalog.c_str()));
    execlp("xmllint", "xmllint", "--nonet", "--noout", "--schema", schema.c_str(), file.c_str(),
           static_cast<char*>(nullptr));
    // Reached only if xmllint couldn't be started. _exit keeps the child from running the test
    // program's own exit handlers and flushing its copied buffers.
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  std::string said = ReadFileBytes(log);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return {};
  return said.empty() ? "xmllint did not run" : said;
}
