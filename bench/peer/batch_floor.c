// SPDX-License-Identifier: MIT
/* The floor for `huevane-cli demo-batch`: a plain C program that makes the
 * same system calls for every sheet as the batch and its safe writer do, and
 * nothing else. It looks up each sheet and its picture's name, reads the
 * sheet whole, and saves a file of the picture's size under the picture's
 * name the safe way: an unnamed file in the output folder, the bytes in one
 * write, its mode, fsync, a temporary name, the replaced file held open
 * across the rename, then fsync of the folder. Nothing is composed and
 * nothing encoded: the bytes written are those of a buffer of the largest
 * picture. The sheets are shared out one at a time among THREADS threads.
 *
 *   batch_floor THREADS OUTDIR LIST
 *
 * LIST has one line a sheet: the sheet's path, a tab, the picture's file name
 * in OUTDIR, a tab, its size in bytes. */
#define _GNU_SOURCE
#include <fcntl.h>
#include <pthread.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

enum { kMaxSheet = 262144, kMaxSheets = 1000000 };

struct Item
{
    char* sheet;
    char* picture; /* OUTDIR/name */
    long size;
};

static struct Item* items;
static int count;
static const char* folder;
static char* content;
static atomic_int next;

static void die(const char* what, const char* path)
{
    perror(path);
    fprintf(stderr, "batch_floor: %s failed\n", what);
    exit(1);
}

static void save(const struct Item* item, char* sheet)
{
    struct stat entry;
    if (stat(item->sheet, &entry) != 0)
        die("stat", item->sheet);
    const int in = open(item->sheet, O_RDONLY | O_CLOEXEC);
    if (in < 0 || fstat(in, &entry) != 0)
        die("open", item->sheet);
    if (read(in, sheet, kMaxSheet + 1) < 0)
        die("read", item->sheet);
    close(in);

    const int exists = lstat(item->picture, &entry) == 0;
    if (exists && (stat(item->picture, &entry) != 0 || access(item->picture, W_OK) != 0))
        die("stat", item->picture);
    const int fd = open(folder, O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0)
        die("open", folder);
    for (long done = 0; done < item->size;) {
        const ssize_t n = write(fd, content + done, (size_t)(item->size - done));
        if (n <= 0)
            die("write", item->picture);
        done += n;
    }
    if (exists && fchmod(fd, entry.st_mode & 07777) != 0)
        die("fchmod", item->picture);
    if (fsync(fd) != 0)
        die("fsync", item->picture);
    char proc[64], temporary[4096];
    snprintf(proc, sizeof proc, "/proc/self/fd/%d", fd);
    snprintf(temporary, sizeof temporary, "%s/.floor-%d.tmp", folder, fd);
    if (linkat(AT_FDCWD, proc, AT_FDCWD, temporary, AT_SYMLINK_FOLLOW) != 0)
        die("linkat", temporary);
    const int held = open(item->picture, O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (held >= 0 && fstat(held, &entry) != 0)
        die("fstat", item->picture);
    if (rename(temporary, item->picture) != 0)
        die("rename", item->picture);
    close(fd);
    if (held >= 0)
        close(held);
    const int dir = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0 || fsync(dir) != 0)
        die("fsync", folder);
    close(dir);
}

static void* work(void* unused)
{
    (void)unused;
    char* sheet = malloc(kMaxSheet + 1);
    for (int i; (i = atomic_fetch_add(&next, 1)) < count;)
        save(&items[i], sheet);
    free(sheet);
    return NULL;
}

static void readList(const char* path)
{
    FILE* list = fopen(path, "r");
    if (list == NULL)
        die("open", path);
    items = calloc(kMaxSheets, sizeof *items);
    char line[8192];
    while (count < kMaxSheets && fgets(line, sizeof line, list)) {
        char* name = strchr(line, '\t');
        char* size = name ? strchr(name + 1, '\t') : NULL;
        if (size == NULL)
            continue;
        *name++ = '\0';
        *size++ = '\0';
        items[count].sheet = strdup(line);
        items[count].picture = malloc(strlen(folder) + strlen(name) + 2);
        sprintf(items[count].picture, "%s/%s", folder, name);
        items[count].size = atol(size);
        ++count;
    }
    fclose(list);
}

int main(int argc, char** argv)
{
    if (argc != 4) {
        fprintf(stderr, "usage: batch_floor THREADS OUTDIR LIST\n");
        return 2;
    }
    const int threads = atoi(argv[1]) > 0 ? atoi(argv[1]) : 1;
    folder = argv[2];
    readList(argv[3]);
    long largest = 1;
    for (int i = 0; i < count; ++i) {
        struct stat entry;
        /* The batch looks up every name before it begins. */
        if (stat(items[i].sheet, &entry) != 0)
            die("stat", items[i].sheet);
        stat(items[i].picture, &entry);
        if (items[i].size > largest)
            largest = items[i].size;
    }
    content = malloc((size_t)largest);
    memset(content, 0x55, (size_t)largest);
    pthread_t helpers[256];
    const int n = threads < 256 ? threads : 256;
    for (int t = 1; t < n; ++t)
        pthread_create(&helpers[t], NULL, work, NULL);
    work(NULL);
    for (int t = 1; t < n; ++t)
        pthread_join(helpers[t], NULL);
    return 0;
}
