# A PostgreSQL server that lives as long as the calling script. Sourced by ./dev.

# PostgreSQL refuses to run as root.
as_database_owner() {
    if [ "$(id -u)" -eq 0 ]; then (cd / && runuser -u postgres -- "$@"); else "$@"; fi
}

# Exports BENEVIA_TEST_POSTGRES, the folder of the server's socket. The server is not durable unless the
# argument is "durable". Nor does it analyze tables in the background: the plan that a test is judged by must follow
# from what the test did, not from whether the server happened to look at a table while a slow test ran.
start_throwaway_postgres() {
    local options="-c autovacuum=off -c fsync=off -c synchronous_commit=off -c full_page_writes=off"
    [ "${1:-}" != durable ] || options=
    postgres_programs=$(printf '%s\n' /usr/lib/postgresql/*/bin | sort -V | tail -n 1)
    cluster=$(mktemp -d -t benevia-postgres.XXXXXX)
    trap stop_throwaway_postgres EXIT
    [ "$(id -u)" -ne 0 ] || chown postgres "$cluster"

    as_database_owner "$postgres_programs/initdb" --pgdata "$cluster/data" --username "$(id -un)" \
        --auth trust --encoding UTF8 --locale C --no-sync >/dev/null
    as_database_owner "$postgres_programs/pg_ctl" start --pgdata "$cluster/data" --wait --silent --log "$cluster/log" \
        --options "-c listen_addresses= -c unix_socket_directories=$cluster -c max_connections=200 $options" ||
        { cat "$cluster/log" >&2; exit 1; }
    export BENEVIA_TEST_POSTGRES=$cluster
}

stop_throwaway_postgres() {
    as_database_owner "$postgres_programs/pg_ctl" stop --pgdata "$cluster/data" --mode immediate --silent || true
    rm -rf "$cluster"
}
