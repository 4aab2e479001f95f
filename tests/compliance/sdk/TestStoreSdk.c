/* A stand-in of the desktop store's SDK for the bridge's tests: the same entry points, events queued by
   the test and delivered by MGSDK_FireEvents (on the caller's thread) or from a thread of its own. */
#include <pthread.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

typedef void (*EventCallback)(int32_t eventId, void* record);

#define MAX_CALLBACKS 16
#define MAX_EVENTS 32

static struct {
    int32_t id;
    EventCallback cb;
} callbacks[MAX_CALLBACKS];
static int callbackCount;
static struct {
    int32_t id;
    void* record; /* NULL: delivered as a null record */
} events[MAX_EVENTS];
static int eventCount;
static int fireCount;
static int initResult = 1;
static int finalized;
static pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;

int32_t MGSDK_Initialize(void) { return initResult; }

void RegisterCallback(int32_t id, EventCallback cb) {
    if (callbackCount < MAX_CALLBACKS) {
        callbacks[callbackCount].id = id;
        callbacks[callbackCount].cb = cb;
        ++callbackCount;
    }
}

void UnRegisterCallback(int32_t id, EventCallback cb) {
    for (int i = 0; i < callbackCount; ++i) {
        if (callbacks[i].id == id && callbacks[i].cb == cb) {
            callbacks[i] = callbacks[--callbackCount];
            return;
        }
    }
}

static void Deliver(void) {
    pthread_mutex_lock(&lock);
    int n = eventCount;
    int32_t ids[MAX_EVENTS];
    void* records[MAX_EVENTS];
    for (int i = 0; i < n; ++i) {
        ids[i] = events[i].id;
        records[i] = events[i].record;
    }
    eventCount = 0;
    pthread_mutex_unlock(&lock);
    for (int i = 0; i < n; ++i) {
        int delivered = 0;
        for (int c = 0; c < callbackCount; ++c) {
            if (callbacks[c].id == ids[i]) {
                callbacks[c].cb(ids[i], records[i]);
                delivered = 1;
            }
        }
        /* Unknown ids reach the first callback, as a store that sends something new would. */
        if (!delivered && callbackCount > 0) callbacks[0].cb(ids[i], records[i]);
        free(records[i]);
    }
}

void MGSDK_FireEvents(void) {
    ++fireCount;
    Deliver();
}

void MGSDK_Finalize(void) { finalized = 1; }

void Wrapper_AsyncQueryGameAntiAddictLeftTime(void) {
    unsigned char record[136];
    memset(record, 0, sizeof record);
    memcpy(record, "left-time-user", 14);
    record[132] = 0x10; /* 0x0E10 = 3600 seconds */
    record[133] = 0x0E;
    pthread_mutex_lock(&lock);
    if (eventCount < MAX_EVENTS) {
        events[eventCount].id = 3001;
        events[eventCount].record = malloc(sizeof record);
        memcpy(events[eventCount].record, record, sizeof record);
        ++eventCount;
    }
    pthread_mutex_unlock(&lock);
}

void MGSDK_RegisterEvent(int32_t id, EventCallback cb) { RegisterCallback(id, cb); }
void MGSDK_UnregisterEvent(int32_t id, EventCallback cb) { UnRegisterCallback(id, cb); }
void* MGSDKFactory(void) { return NULL; }

/* ---- test controls */

void TestSdk_Reset(void) {
    pthread_mutex_lock(&lock);
    for (int i = 0; i < eventCount; ++i) free(events[i].record);
    eventCount = 0;
    pthread_mutex_unlock(&lock);
    callbackCount = 0;
    fireCount = 0;
    initResult = 1;
    finalized = 0;
}

void TestSdk_SetInitResult(int32_t result) { initResult = result; }
int TestSdk_FireCount(void) { return fireCount; }
int TestSdk_CallbackCount(void) { return callbackCount; }
int TestSdk_Finalized(void) { return finalized; }

/* Queues an event with a copy of `size` bytes (size 0: a null record). */
void TestSdk_Queue(int32_t id, const void* bytes, size_t size) {
    pthread_mutex_lock(&lock);
    if (eventCount < MAX_EVENTS) {
        events[eventCount].id = id;
        events[eventCount].record = NULL;
        if (size > 0) {
            events[eventCount].record = malloc(size);
            memcpy(events[eventCount].record, bytes, size);
        }
        ++eventCount;
    }
    pthread_mutex_unlock(&lock);
}

static void* FireThread(void* unused) {
    (void)unused;
    Deliver();
    return NULL;
}

/* Delivers the queued events from a thread of the SDK's own and waits for it. */
void TestSdk_FireOnThread(void) {
    pthread_t t;
    pthread_create(&t, NULL, FireThread, NULL);
    pthread_join(t, NULL);
}
