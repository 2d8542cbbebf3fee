/*
 * Creates a unique directory for a test and lets the test read or change the files and database
 * rows in it without going through the store. Declare the TempDir before whatever opens files
 * inside it: locals are destroyed in reverse order, so the directory is then removed last.
 * Failures in the constructors are recorded as test failures but do not stop the test.
 */
#pragma once
// Helpers for the preference store tests: a temp data directory per test, raw file
// bytes, and direct SQLite access to the store's database.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace prefs_test {

class TempDir {
public:
    TempDir() {
        // mkdtemp overwrites the X characters in place, so this must be a writable array. The
        // returned pointer points into it, which is why the path is copied into _path before the
        // array goes out of scope.
        char tmpl[] = "/tmp/prefs_test_XXXXXX";
        char* p = ::mkdtemp(tmpl);
        EXPECT_NE(p, nullptr);
        _path = p ? p : "/tmp/prefs_test_failed";
    }
    ~TempDir() {
        std::error_code ec;
        // The error_code overload reports failure without throwing a filesystem error, which would
        // end the process if it left a destructor.
        std::filesystem::remove_all(_path, ec);
    }
    // A copy would remove the same directory a second time, possibly while the other object still
    // uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& Path() const { return _path; }
    std::string File(const std::string& name) const { return _path + "/" + name; }

private:
    std::string _path;
};

// A file that cannot be opened gives an empty string, just like an empty file, so check for
// existence separately where that matters.
inline std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces the old content. The parent directory must exist, because a failed open or write is not
// reported.
inline void WriteFileBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

// A connection of the test's own to prefs.db (as another process would have).
class RawDb {
public:
    explicit RawDb(const std::string& path) {
        // Without SQLITE_OPEN_CREATE a missing database is an error here and not a new empty file.
        EXPECT_EQ(sqlite3_open_v2(path.c_str(), &_db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        // Waits up to two seconds for a lock held by the store's connection before giving
        // SQLITE_BUSY.
        sqlite3_busy_timeout(_db, 2000);
    }
    ~RawDb() { sqlite3_close_v2(_db); }
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;
    sqlite3* Handle() { return _db; }

    int Exec(const std::string& sql) { return sqlite3_exec(_db, sql.c_str(), nullptr, nullptr, nullptr); }

    struct Row {
        std::string id, blob;
    };
    std::vector<Row> ProtectedRows() {
        std::vector<Row> rows;
        sqlite3_stmt* s = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(_db, "SELECT id, blob FROM protected ORDER BY id", -1, &s, nullptr), SQLITE_OK);
        while (sqlite3_step(s) == SQLITE_ROW) {
            Row r;
            // The explicit length keeps zero bytes inside ids and blobs.
            r.id.assign(static_cast<const char*>(sqlite3_column_blob(s, 0)), size_t(sqlite3_column_bytes(s, 0)));
            r.blob.assign(static_cast<const char*>(sqlite3_column_blob(s, 1)), size_t(sqlite3_column_bytes(s, 1)));
            rows.push_back(std::move(r));
        }
        sqlite3_finalize(s);
        return rows;
    }
    void SetBlob(const std::string& id, const std::string& blob) {
        sqlite3_stmt* s = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(_db, "UPDATE protected SET blob = ?2 WHERE id = ?1", -1, &s, nullptr), SQLITE_OK);
        // The id is bound as a blob because SQLite never treats a TEXT value as equal to a BLOB;
        // bound as text it would miss ids stored as blobs.
        sqlite3_bind_blob(s, 1, id.data(), int(id.size()), SQLITE_TRANSIENT);
        sqlite3_bind_blob(s, 2, blob.data(), int(blob.size()), SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(s), SQLITE_DONE);
        sqlite3_finalize(s);
        // An UPDATE that matches no row also ends in SQLITE_DONE, so the change count is what
        // proves the id existed.
        EXPECT_EQ(sqlite3_changes(_db), 1);
    }
    // Gives -1 if the query fails, for example when the table is missing, and 0 for an empty
    // table. The name is joined into the SQL because table names cannot be bound as parameters.
    int64_t Count(const std::string& table) {
        sqlite3_stmt* s = nullptr;
        int64_t n = -1;
        if (sqlite3_prepare_v2(_db, ("SELECT count(*) FROM " + table).c_str(), -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW)
            n = sqlite3_column_int64(s, 0);
        sqlite3_finalize(s);
        return n;
    }

private:
    sqlite3* _db = nullptr;
};

}  // namespace prefs_test
