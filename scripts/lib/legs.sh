# Shared by the scripts that run a leg of the test command: timing each step of a leg, one compile at a
# time, and the compiler cache's hit rate. Sourced, not run.
#
# KESTRAV_TIMES, when set, is a file that collects "leg<TAB>step<TAB>seconds<TAB>note" lines for the
# table scripts/test.sh prints at the end. KESTRAV_BUILD_QUEUE, when set, is the folder through which
# scripts/test.sh hands the processors to one leg's compile step at a time (KESTRAV_LEG names the leg),
# while the tests of the legs already built (mostly waiting on windows) run beside it.

# The Linux test builds (Debian 12 and 13): optimised, with debug information of line tables only. A
# backtrace or sanitizer report still names each file and line, and the compiler has about a sixth less
# to do than with full debug information.
TEST_BUILD=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG")

# leg_step LEG STEP COMMAND...: runs COMMAND and records how long it took.
leg_step() {
    local leg=$1 step=$2 started=$SECONDS status=0
    shift 2
    "$@" || status=$?
    leg_record "$leg" "$step" $((SECONDS - started))
    return "$status"
}

leg_record() {
    if [ -n "${KESTRAV_TIMES:-}" ]; then
        printf '%s\t%s\t%s\t%s\n' "$1" "$2" "$3" "${4:-}" >>"$KESTRAV_TIMES"
    fi
}

# compiling COMMAND...: COMMAND as a compile step: when its turn comes, and below the tests in
# priority, so that a test waiting for a window is not starved by a compiler. LEG_WAITED is how long
# it waited for its turn (also recorded), for the caller to take out of its build time.
# A leg's second compile (KESTRAV_TURN=LEG-again) takes a turn of its own, after every leg's first; so
# does the sanitizer leg's fuzz build (KESTRAV_TURN=sanitizers-fuzz).
compiling() {
    local queue=${KESTRAV_BUILD_QUEUE:-} status=0 from=$SECONDS turn waiting
    LEG_WAITED=0
    if [ -z "$queue" ]; then
        nice -n 10 "$@"
        return
    fi
    turn=${KESTRAV_TURN:-$KESTRAV_LEG}
    touch "$queue/$turn.ready"
    until [ -e "$queue/$turn.go" ]; do sleep 1; done
    LEG_WAITED=$((SECONDS - from))
    case $turn in
    "$KESTRAV_LEG") waiting="waiting for its turn" ;;
    *-again) waiting="waiting for its turn again" ;;
    *) waiting="waiting for its ${turn#*-} turn" ;;
    esac
    leg_record "$KESTRAV_LEG" "$waiting" "$LEG_WAITED"
    nice -n 10 "$@" || status=$?
    touch "$queue/$turn.built"
    return "$status"
}

# ccache_rate: "ccache: H of N hits" for the cache in use since its last --zero-stats.
ccache_rate() {
    ccache --print-stats 2>/dev/null | awk '
        $1 == "direct_cache_hit" || $1 == "preprocessed_cache_hit" { hits += $2 }
        $1 == "cache_miss" { misses += $2 }
        END { if (hits + misses > 0) printf "ccache: %d of %d hits (%d%%)", hits, hits + misses, 100 * hits / (hits + misses) }'
}
