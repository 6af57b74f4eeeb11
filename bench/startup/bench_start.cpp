// Start-up time of the real program: from the exec of the binary to its main
// window being mapped on the X server, the moment a user sees a window.
//
// Usage: bench_start [--runs N] [--label TEXT] PROGRAM [ARG...]
//
// Runs PROGRAM N times (default 11) on $DISPLAY, one at a time, after one
// run that is not counted (it warms the disk cache and lets the program
// create its data files). Each run waits for the MapNotify of a top-level
// window whose _NET_WM_PID is the child's, then kills the child. Prints the
// median, the lowest and the highest time in wall-clock milliseconds, and
// the median CPU time all threads of the program had used by then, which a
// loaded machine disturbs far less than the wall clock.
//
// The program is started with the caller's environment; run-start-bench.sh
// gives it a private X server, HOME and TMPDIR, so a running instance can
// never take over the hand-over socket.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using TClock = std::chrono::steady_clock;

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double Ms(TClock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The pid a client stored on its window; 0 when it stored none.
pid_t WindowPid(Display* display, Window w, Atom pidAtom) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    pid_t pid = 0;
    if (XGetWindowProperty(display, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                           &after, &data) == Success &&
        data && type == XA_CARDINAL && format == 32 && count == 1)
        pid = pid_t(*reinterpret_cast<unsigned long*>(data));
    if (data)
        XFree(data);
    return pid;
}

// Milliseconds of CPU time used so far by all threads of pid (the first
// field of each thread's schedstat, in nanoseconds).
double CpuMs(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    double ns = 0;
    if (DIR* dir = opendir(tasks.c_str())) {
        while (const dirent* e = readdir(dir)) {
            if (e->d_name[0] == '.')
                continue;
            if (FILE* f = std::fopen((tasks + "/" + e->d_name + "/schedstat").c_str(), "r")) {
                unsigned long long run = 0;
                if (std::fscanf(f, "%llu", &run) == 1)
                    ns += double(run);
                std::fclose(f);
            }
        }
        closedir(dir);
    }
    return ns / 1e6;
}

struct TRun {
    double Wall = -1, Cpu = 0;
};

// Milliseconds from the exec of argv to the map of its window (Wall stays
// negative when the child ended or nothing was mapped in time).
TRun OneRun(Display* display, Atom pidAtom, char** argv, double timeoutMs) {
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, True); // drop what earlier runs left in the queue

    const TClock::time_point start = TClock::now();
    TRun result;
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        return result;
    }
    if (child == 0) {
        execv(argv[0], argv);
        std::perror("exec");
        _exit(127);
    }

    const int fd = ConnectionNumber(display);
    while (result.Wall < 0) {
        const double left = timeoutMs - Ms(TClock::now() - start);
        if (left <= 0)
            break;
        if (XPending(display) == 0) {
            fd_set fds;
            FD_ZERO(&fds);
            FD_SET(fd, &fds);
            timeval tv{0, 20000}; // wake now and then to see whether the child died
            select(fd + 1, &fds, nullptr, nullptr, &tv);
            int status = 0;
            if (waitpid(child, &status, WNOHANG) == child) {
                std::fprintf(stderr, "bench_start: the program ended before its window mapped\n");
                return result;
            }
            continue;
        }
        XEvent e;
        XNextEvent(display, &e);
        if (e.type != MapNotify)
            continue;
        const double at = Ms(TClock::now() - start);
        // Qt stores the pid on every top-level window it creates.
        if (WindowPid(display, e.xmap.window, pidAtom) == child) {
            result.Cpu = CpuMs(child);
            result.Wall = at;
        }
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return result;
}

int Usage() {
    std::fprintf(stderr, "usage: bench_start [--runs N] [--label TEXT] PROGRAM [ARG...]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    int runs = 11;
    std::string label;
    int i = 1;
    for (; i < argc && argv[i][0] == '-'; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
            runs = std::atoi(argv[++i]);
            if (runs < 1)
                return Usage();
        } else if (std::strcmp(argv[i], "--label") == 0 && i + 1 < argc) {
            label = argv[++i];
        } else {
            return Usage();
        }
    }
    if (i >= argc)
        return Usage();
    char** program = argv + i;
    if (label.empty())
        label = argc - i > 1 ? argv[argc - 1] : "(no file)";

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "bench_start: cannot open the display (is DISPLAY set?)\n");
        return 1;
    }
    // The children must not inherit the connection.
    fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    constexpr double kTimeoutMs = 20000;

    if (OneRun(display, pidAtom, program, kTimeoutMs).Wall < 0)
        return 1;
    std::vector<double> times, cpu;
    for (int r = 0; r < runs; ++r) {
        const TRun t = OneRun(display, pidAtom, program, kTimeoutMs);
        if (t.Wall < 0)
            return 1;
        times.push_back(t.Wall);
        cpu.push_back(t.Cpu);
    }
    std::sort(times.begin(), times.end());
    std::printf("%-32s %8.1f %8.1f %8.1f %8.1f\n", label.c_str(), Median(times), times.front(),
                times.back(), Median(cpu));
    XCloseDisplay(display);
    return 0;
}
